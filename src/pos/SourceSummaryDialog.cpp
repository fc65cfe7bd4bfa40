/*
 * Builds the per-source summary report on the shared date-range report form. The constructor
 * declares the grid's columns and six money fields, each given a total. refresh fills the grid
 * from the source summary statement bound to the report period. Activating a row opens that row's
 * source checks for the same period. A report-menu action previews the settlement book for all
 * sources.
 */
#include "pos/SourceSummaryDialog.h"

#include "core/ReportPeriod.h"
#include "core/SourceStatements.h"
#include "frame/FormHelper.h"
#include "pos/SalesReports.h"
#include "pos/SourceDetailDialog.h"
#include "pos/SourceReports.h"

#include <QAction>
#include <QMenu>

SourceSummaryDialog::SourceSummaryDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Source Summary"), dateRange, parent)
{
    setObjectName(QStringLiteral("SourceSummaryDialog"));
    // These six names serve three times: as column fields, as the second list given to setColumns,
    // and as the totals added below, so the indices used in the column list must follow this
    // order.
    const QStringList money = {QStringLiteral("amount"),  QStringLiteral("discount"), QStringLiteral("total"),
                               QStringLiteral("scharge"), QStringLiteral("vat"),      QStringLiteral("net")};
    setColumns({{QStringLiteral("Code"), QStringLiteral("sourceid")},
                {QStringLiteral("Particular"), QStringLiteral("sourcename")},
                {QStringLiteral("Amount"), money[0]},
                {QStringLiteral("Discount"), money[1]},
                {QStringLiteral("Total"), money[2]},
                {QStringLiteral("Service Charge"), money[3]},
                {QStringLiteral("Vat "), money[4]},
                {QStringLiteral("Net"), money[5]},
                {QStringLiteral("PayMode"), QStringLiteral("paymode")}},
               money);
    for (const QString &field : money)
        addTotal(field);

    actSummaryDetail = menuReport->addAction(QStringLiteral("Summary Detail"));
    actSummaryDetail->setObjectName(QStringLiteral("actSummaryDetail"));
    // The lambda captures nothing, so it does not depend on this form's state; it always previews,
    // and the title is empty.
    connect(actSummaryDetail, &QAction::triggered, this,
            [] { FormHelper::runGuarded([] { PrintSourceSalesBook(QStringLiteral("Preview"), QString()); }); });
}

void SourceSummaryDialog::refresh()
{
    loadGrid(SourceSummarySql(), BindReportPeriod);
}

void SourceSummaryDialog::printReport(const QString &mode)
{
    // Only "Preview" does anything here; any other mode returns without printing.
    if (mode == QLatin1String("Preview"))
        PrintIncomeSummary(mode, 0, QStringLiteral("Source"), QStringLiteral("orddate"));
}

void SourceSummaryDialog::rowActivated()
{
    // The form's own date range is passed on, so the detail lists the same period; the source id
    // is read from the current row as an int.
    ShowSourceChecks<SourceDetailDialog>(dateRange(), this, current(QStringLiteral("sourceid")).toInt(),
                                         current(QStringLiteral("sourcename")).toString());
}
