#include "frame/DateRangeDialog.h"

DateRangeDialog::DateRangeDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateRangeDialog"));
    setWindowTitle(QStringLiteral("Date Range"));
}
