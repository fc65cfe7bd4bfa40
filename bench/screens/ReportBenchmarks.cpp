/*
 * Holds the table of timed reports and the helpers that build their bare statements. Each
 * BareQuery is a closure that makes a fresh Query and lets a setup function set its text and
 * parameters. It then reads every column of every row through readAll, so its time includes
 * fetching the values as well as opening the query. inPeriod and plainStatement are shorthands
 * over readingAll. layoutStatement takes the statement that a layout builds for itself.
 * reportBenchmarks finds the busiest source once, when the table is built, and binds it into both
 * the print routine and the bare statement of the source detail row.
 */
#include "ReportBenchmarks.h"

#include "core/InvoiceDetailStatements.h"
#include "core/RegisterStatements.h"
#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "core/Session.h"
#include "core/SourceStatements.h"
#include "core/SqlRoutines.h"
#include "frontoffice/RegisterReports.h"
#include "layouts/BillLayout.h"
#include "layouts/MasterListLayout.h"
#include "layouts/NationalityListLayout.h"
#include "layouts/RackListLayout.h"
#include "layouts/SmallBillLayout.h"
#include "layouts/SourceListLayout.h"
#include "platform/Database.h"
#include "pos/CashRegisterDialog.h"
#include "pos/DisplayCheckDialog.h"
#include "pos/GuestTrailDialog.h"
#include "pos/InvoiceDetailReports.h"
#include "pos/InvoicePrinting.h"
#include "pos/SalesReports.h"
#include "pos/SourceReports.h"

#include <QAction>
#include <memory>

namespace {

// The statement a layout builds for itself.
template <class Layout> BareQuery layoutStatement(std::function<void(Query &)> bind = {})
{
    return readingAll([bind](Query &q) {
        // The layout is constructed inside the closure, so its construction counts in each timed
        // bare run.
        Layout layout;
        q.setText(layout.query.text());
        if (bind)
            bind(q);
    });
}

// The bill in the paper size the session asks for.
std::function<void()> bill(const QString &billNo, const QString &paperSize)
{
    return [billNo, paperSize] {
        // The paper size is set only for this print and then cleared, so later rows run with an
        // empty paper size. The full bill passes an empty one.
        Session::current().config.paperSize = paperSize;
        PrintInvoice(billNo, QStringLiteral("Print"), Session::current().companyAddress, QStringLiteral("YES"));
        Session::current().config.paperSize.clear();
    };
}

// A report printed from its form's menu: the form is made and listed once, on the untimed
// first run, as the user has it open before printing.
template <class Form> std::function<void()> fromForm()
{
    // Holding the unique_ptr in a shared_ptr lets every copy of the returned function share one
    // form. The form is made and reloaded on the first call, and every later call only triggers
    // print on it.
    auto form = std::make_shared<std::unique_ptr<Form>>();
    return [form] {
        if (!*form) {
            *form = std::make_unique<Form>();
            (*form)->reload();
        }
        (*form)->actPrint->trigger();
    };
}

// The report period set to the business date and the days after it, as the period dialog
// leaves it, while the object lives: the departures still ahead.
class DaysAhead {
public:
    // The period is saved on construction and restored on destruction. For example, with days = 3
    // and business day D, the period runs from D to D+3.
    explicit DaysAhead(int days) : m_from(Session::current().fromDate), m_to(Session::current().toDate)
    {
        Session &s = Session::current();
        s.fromDate = s.loginDate;
        s.toDate = s.loginDate.addDays(days);
    }
    ~DaysAhead()
    {
        Session::current().fromDate = m_from;
        Session::current().toDate = m_to;
    }

private:
    QDate m_from, m_to;
};

const QString Print = QStringLiteral("Print");
const QString Preview = QStringLiteral("Preview");

} // namespace

// The values fetched are discarded; asking for each column makes every field fetched. The loop
// counts the rows, so an empty result returns 0.
int readAll(Query &q)
{
    q.open();
    int rows = 0;
    for (; !q.eof(); q.next(), ++rows)
        for (int c = 0; c < q.columnCount(); ++c)
            q.value(c);
    return rows;
}

BareQuery readingAll(const std::function<void(Query &)> &statement)
{
    return [statement] {
        // A new Query on each call, so repeated runs share no cursor or bindings.
        Query q;
        statement(q);
        return readAll(q);
    };
}

BareQuery inPeriod(const QString &sql, const std::function<void(Query &)> &bind)
{
    return readingAll([sql, bind](Query &q) {
        q.setText(sql);
        // The text is set before the period is bound, and bind runs last, so it can add parameters
        // that the period does not set.
        BindReportPeriod(q);
        if (bind)
            bind(q);
    });
}

BareQuery plainStatement(const QString &sql)
{
    return readingAll([sql](Query &q) { q.setText(sql); });
}

int busiestSource()
{
    Query q;
    // Only sources above 0 are counted. The first row has the most checks; among ties, the row the
    // database returns first wins.
    q.add(QStringLiteral("select sourceid from posbook where sourceid>0 group by sourceid order by count(*) desc"));
    q.open();
    // 0 when posbook has no check with a source.
    return q.eof() ? 0 : q.integer(QStringLiteral("sourceid"));
}

std::vector<ReportBenchmark> reportBenchmarks(const QString &billNo)
{
    const auto bindBill = [billNo](Query &q) { q.bind(QStringLiteral("inv_no"), billNo); };
    // Computed once here, not on each run, so every timed run of the source detail uses the same
    // source.
    const int source = busiestSource();
    const auto bindSource = [source](Query &q) { q.bind(QStringLiteral("sourceid"), source); };
    const QString orddate = QStringLiteral("orddate");
    const QString kotDate = QStringLiteral("kot_date");
    // Rows with an empty bareQuery ({}) are measured against the statement the report itself ran.
    return {
        // ---- front desk
        {QStringLiteral("Check In Register"),
         [] { PrintRegisterReport(CheckInRegisterSql(QString()), Print, QString(), QStringLiteral("Check In")); },
         plainStatement(CheckInRegisterSql(QString()))},
        {QStringLiteral("Check Out Register"),
         [] { PrintCheckOutRegister(CheckOutRegisterSql(QString()), Print, QString(), QStringLiteral("Check Out")); },
         plainStatement(CheckOutRegisterSql(QString()))},
        {QStringLiteral("Expected Check Out List (the next three days)"),
         [] {
             const DaysAhead period(3);
             PrintRegisterReport(ExpectedCheckOutSql(QString()), Print, QString(),
                                 QStringLiteral("Expected Check Out"));
         },
         readingAll([](Query &q) {
             // The period holds only while this setup runs; it ends before readAll opens the
             // query. Only what ExpectedCheckOutSql builds into the text sees the three days.
             const DaysAhead period(3);
             q.setText(ExpectedCheckOutSql(QString()));
         })},
        {QStringLiteral("Inhouse List"),
         [] { PrintInhouseList(InhouseListSql(QString(), QString()), Print, QStringLiteral("Inhouse List")); },
         plainStatement(InhouseListSql(QString(), QString()))},
        {QStringLiteral("Rack List"), [] { previewMasterList<RackListLayout>(); }, layoutStatement<RackListLayout>()},
        {QStringLiteral("Guest Trail (guests in house)"), fromForm<GuestTrailDialog>(), {}},
        // ---- sales
        {QStringLiteral("Sales Book (the business date's month)"), [] { PrintSalesBook(Print, 0, QString()); },
         inPeriod(SalesBookSql(QString(), false))},
        {QStringLiteral("Income Summary, by category (bill date)"),
         [=] { PrintIncomeSummary(Preview, 0, QStringLiteral("Income"), orddate); },
         inPeriod(IncomeSummarySql(0, orddate))},
        {QStringLiteral("Income Summary, by item (KOT date)"),
         [=] { PrintIncomeSummary(Preview, 1, QStringLiteral("Income"), kotDate); },
         inPeriod(IncomeSummarySql(1, kotDate))},
        {QStringLiteral("Invoice Detail"), [] { PrintInvoiceDetail(Print); }, inPeriod(InvoiceDetailSql())},
        {QStringLiteral("Invoice Detail, lines of printed checks"), [] { InvoiceDetailReport(true, false); },
         inPeriod(LineDetailSql(false), [](Query &q) { q.bind(QStringLiteral("printed"), true); })},
        {QStringLiteral("KOT Detail (every line)"), [] { InvoiceDetailReport(true, true); },
         inPeriod(LineDetailSql(true))},
        {QStringLiteral("Item Detail Summary"), [] { ItemSummaryReport(true, false); }, {}},
        {QStringLiteral("Cash Receipt register"), fromForm<CashRegisterDialog>(), {}},
        {QStringLiteral("Settlement Summary (by source)"),
         [=] { PrintIncomeSummary(Preview, 0, QStringLiteral("Source"), orddate); }, inPeriod(SourceSummarySql())},
        {QStringLiteral("Source Ledger"),
         [=] { PrintIncomeSummary(Preview, 0, QStringLiteral("SourceLedger"), orddate); }, inPeriod(SourceLedgerSql())},
        {QStringLiteral("Source Detail (the busiest source)"),
         [source] { PrintSalesBook(Print, source, QStringLiteral("SOURCE")); },
         inPeriod(SalesBookSql(QStringLiteral(" and a.sourceid=:sourceid"), false), bindSource)},
        {QStringLiteral("Summary Detail (every source)"), [] { PrintSourceSalesBook(Print, QString()); },
         // Its own statements: the sources with printed checks in the period, then the checks
         // of each source.
         [] {
             // The outer query stays open while each source's inner query runs. The row count is
             // the sum over the sources: two sources with 5 and 7 checks give 12.
             Query sources;
             sources.setText(SourceGroupsSql());
             BindReportPeriod(sources);
             int rows = 0;
             for (sources.open(); !sources.eof(); sources.next()) {
                 const int source = sources.integer(QStringLiteral("sourceid"));
                 rows += inPeriod(SourceChecksSql(true),
                                  [source](Query &q) { q.bind(QStringLiteral("sourceid"), source); })();
             }
             return rows;
         }},
        {QStringLiteral("KOT Report (the business date)"), [] { DisplayCheckDialog::printKotReport(Print); },
         // Every line of the day in the report's order, in one statement.
         readingAll([](Query &q) {
             // The cutoff date is written into the text rather than bound. The kot column is cast
             // to integer so that 10 sorts after 9, with type compared without case and sn
             // ordering the lines within a KOT.
             q.setText(
                 QStringLiteral(
                     "select a.orddate, a.kot, coalesce(a.type,'') as type, a.inv_no, c.bs_date, b.roomno, a.itemid, "
                     "a.particular, a.qty, b.settled from pdetail a left join posbook b on a.inv_no=b.inv_no "
                     "left join calendar c on a.orddate=c.ad_date where a.orddate=") +
                 SqlDate(Session::current().cutoffDate) +
                 QStringLiteral(" order by CAST(a.kot AS INTEGER), coalesce(a.type,'') COLLATE NOCASE, a.sn"));
         })},
        // ---- bills and lists
        {QStringLiteral("Bill, full (20 lines)"), bill(billNo, QString()), layoutStatement<BillLayout>(bindBill)},
        {QStringLiteral("Bill, small (20 lines)"), bill(billNo, QStringLiteral("SMALL")),
         layoutStatement<SmallBillLayout>(bindBill)},
        {QStringLiteral("Source List"), [] { previewMasterList<SourceListLayout>(); },
         layoutStatement<SourceListLayout>()},
        {QStringLiteral("Nationality List"), [] { previewMasterList<NationalityListLayout>(); },
         layoutStatement<NationalityListLayout>()},
    };
}
