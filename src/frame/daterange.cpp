/*
 * Creates an empty dialog with object name and title; the global starts null.
 */
#include "frame/daterange.h"

TDateRangeFrm *DateRangeFrm = nullptr;

TDateRangeFrm::TDateRangeFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateRangeFrm"));
    setWindowTitle(QStringLiteral("Date Range"));
}
