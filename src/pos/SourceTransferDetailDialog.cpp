/*
 * Sets up the shared source-checks form as the "Sales Book", listing all checks
 * (Listed::AllChecks) over the given date range.
 */
#include "pos/SourceTransferDetailDialog.h"

SourceTransferDetailDialog::SourceTransferDetailDialog(DateRangeDialog *dateRange, QWidget *parent)
    : SourceChecksForm(QStringLiteral("Sales Book"), Listed::AllChecks, dateRange, parent)
{
    setObjectName(QStringLiteral("SourceTransferDetailDialog"));
}
