/*
 * Builds the source summary form: five money columns with totals, per source and pay mode, loaded
 * from SourceLedgerSql with only the period bound. Preview runs PrintIncomeSummary's
 * "SourceLedger" statement. A double-click opens the transfer detail for the row's source over the
 * form's own date range.
 */
#include "pos/SourceLedgerDialog.h"

#include "core/ReportPeriod.h"
#include "core/SourceStatements.h"
#include "pos/SalesReports.h"
#include "pos/SourceReports.h"
#include "pos/SourceTransferDetailDialog.h"

SourceLedgerDialog::SourceLedgerDialog(DateRangeDialog *dateRange, QWidget *parent)
    : DateRangeReportForm(QStringLiteral("Source Summary"), dateRange, parent)
{
    setObjectName(QStringLiteral("SourceLedgerDialog"));
    const QStringList money = {QStringLiteral("amount"), QStringLiteral("discount"), QStringLiteral("scharge"),
                               QStringLiteral("vat"), QStringLiteral("net")};
    setColumns({{QStringLiteral("Code"), QStringLiteral("sourceid")},
                {QStringLiteral("Particular"), QStringLiteral("sourcename")},
                {QStringLiteral("Amount"), money[0]},
                {QStringLiteral("Discount"), money[1]},
                {QStringLiteral("Service Charge"), money[2]},
                {QStringLiteral("Vat "), money[3]},
                {QStringLiteral("Net"), money[4]},
                {QStringLiteral("PayMode"), QStringLiteral("paymode")}},
               money);
    for (const QString &field : money)
        addTotal(field);
}

void SourceLedgerDialog::refresh()
{
    // BindReportPeriod itself is the bind callback, since the statement takes no other parameter.
    loadGrid(SourceLedgerSql(), BindReportPeriod);
}

void SourceLedgerDialog::printReport(const QString &mode)
{
    // Any mode other than "Preview" does nothing. For "SourceLedger", PrintIncomeSummary uses no
    // date field and keeps kind 0's default captions.
    if (mode == QLatin1String("Preview"))
        PrintIncomeSummary(mode, 0, QStringLiteral("SourceLedger"), QStringLiteral("orddate"));
}

void SourceLedgerDialog::rowActivated()
{
    ShowSourceChecks<SourceTransferDetailDialog>(dateRange(), this, current(QStringLiteral("sourceid")).toInt(),
                                                 current(QStringLiteral("sourcename")).toString());
}
