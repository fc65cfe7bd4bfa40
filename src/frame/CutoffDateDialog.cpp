#include "frame/CutoffDateDialog.h"

CutoffDateDialog::CutoffDateDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CutoffDateDialog"));
    setWindowTitle(QStringLiteral("UptoDate"));
}
