/*
 * Creates an empty dialog with object name and title; the global starts null.
 */
#include "frame/UptoDate.h"

TUptoDate_Frm *UptoDate_Frm = nullptr;

TUptoDate_Frm::TUptoDate_Frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UptoDate_Frm"));
    setWindowTitle(QStringLiteral("UptoDate"));
}
