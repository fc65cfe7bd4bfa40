/*
 * The Source Detail form is the shared source-checks form in printed-checks mode, under its own
 * object name.
 */
#include "pos/SourceDetailDialog.h"

SourceDetailDialog::SourceDetailDialog(DateRangeDialog *dateRange, QWidget *parent)
    : SourceChecksForm(QStringLiteral("Source Detail"), Listed::PrintedChecks, dateRange, parent)
{
    setObjectName(QStringLiteral("SourceDetailDialog"));
}
