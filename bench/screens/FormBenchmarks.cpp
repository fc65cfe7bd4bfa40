/*
 * Builds the table of report forms whose period-setting the screen benchmark times. Each row pairs
 * a name with a factory and a BareQuery. The factory makes the form as the menu does, and the
 * BareQuery runs the form's grid statement alone with the same parameters. The factories are
 * stored as std::function so that every measurement can make a fresh form. The source detail row
 * captures the source id in both its factory and its statement, so the form and the bare query
 * list the same source.
 */
#include "FormBenchmarks.h"

#include "core/InvoiceDetailStatements.h"
#include "core/RegisterStatements.h"
#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "core/SourceStatements.h"
#include "frontoffice/CheckInRegister.h"
#include "frontoffice/CheckOutRegister.h"
#include "platform/Database.h"
#include "pos/CashRegisterDialog.h"
#include "pos/GuestTrailDialog.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/InvoiceDetailReports.h"
#include "pos/SalesBookDialog.h"
#include "pos/SalesReports.h"
#include "pos/SourceDetailDialog.h"
#include "pos/SourceLedgerDialog.h"
#include "pos/SourceReports.h"
#include "pos/SourceSummaryDialog.h"

namespace {

// Turns a form type into a factory that returns it as its DateRangeReportForm base; the lambda
// captures nothing, so each call makes a new, unshown form.
template <class Form> std::function<std::unique_ptr<DateRangeReportForm>()> form()
{
    return [] { return std::make_unique<Form>(); };
}

} // namespace

// The rows come out in the order listed here. Check in, check out and guest trail use
// plainStatement, so no report period is bound to their statements; the others bind it through
// inPeriod.
std::vector<FormBenchmark> formBenchmarks(int sourceId)
{
    return {
        {QStringLiteral("Check In Register"), form<CheckInRegister>(), plainStatement(CheckInRegisterSql(QString()))},
        {QStringLiteral("Check Out Register"), form<CheckOutRegister>(),
         plainStatement(CheckOutRegisterSql(QString()))},
        {QStringLiteral("Guest Trail"), form<GuestTrailDialog>(), plainStatement(GuestTrailSql())},
        {QStringLiteral("Sales Book"), form<SalesBookDialog>(), inPeriod(SalesBookSql(QString(), true))},
        {QStringLiteral("Income Summary (by category)"), form<IncomeSummaryDialog>(),
         inPeriod(IncomeSummarySql(0, QStringLiteral("orddate")))},
        {QStringLiteral("Invoice Detail"), form<InvoiceDetailDialog>(), inPeriod(InvoiceDetailSql())},
        {QStringLiteral("Cash Receipt"), form<CashRegisterDialog>(), inPeriod(CashReceiptsSql())},
        {QStringLiteral("Source Summary"), form<SourceSummaryDialog>(), inPeriod(SourceSummarySql())},
        {QStringLiteral("Transfer to Source Summary"), form<SourceLedgerDialog>(), inPeriod(SourceLedgerSql())},
        {QStringLiteral("Source Detail (the busiest source)"),
         [sourceId]() -> std::unique_ptr<DateRangeReportForm> {
             auto detail = std::make_unique<SourceDetailDialog>();
             // The source is set before the form is returned, so its period, when set, lists that
             // source's checks; the bare statement binds the same id to :sourceid.
             detail->setSource(sourceId, QString());
             return detail;
         },
         inPeriod(SourceChecksSql(true), [sourceId](Query &q) { q.bind(QStringLiteral("sourceid"), sourceId); })},
    };
}
