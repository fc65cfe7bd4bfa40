/*
 * The reports the benchmark times, each with a callable that runs its print routine and one that
 * sets its bare statement on a query. The layout rows take their statement from a freshly built
 * object of the layout type, and the bill rows bind the given bill number as inv_no. Every row
 * here supplies its own bare statement.
 */
#include "ReportBenchmarks.h"

#include "frame/ReportPeriod.h"
#include "frame/Session.h"
#include "layouts/BillLayout.h"
#include "layouts/NationalityListLayout.h"
#include "layouts/SmallBillLayout.h"
#include "layouts/SourceListLayout.h"
#include "pos/InvoicePrinting.h"
#include "pos/SalesReports.h"

namespace {

// The statement a layout builds for itself.
template <class Layout> std::function<void(Query &)> layoutStatement(std::function<void(Query &)> bind = {})
{
    return [bind](Query &q) {
        Layout layout;
        // A new layout is built on each call, so the text is whatever that layout's constructor
        // sets up.
        q.setText(layout.query.text());
        if (bind)
            bind(q);
    };
}

// The bill in the paper size the session asks for.
std::function<void()> bill(const QString &billNo, const QString &paperSize)
{
    return [billNo, paperSize] {
        // The paper size is set only around this print and then cleared to empty, whatever it held
        // before, so later prints see an empty paper size.
        Session::current().paperSize = paperSize;
        PrintInvoice(billNo, QStringLiteral("Print"), Session::current().companyAddress, QStringLiteral("YES"));
        Session::current().paperSize.clear();
    };
}

} // namespace

std::vector<ReportBenchmark> reportBenchmarks(const QString &billNo)
{
    const auto bindBill = [billNo](Query &q) { q.bind(QStringLiteral("inv_no"), billNo); };
    return {
        {QStringLiteral("Sales Book (the business date's month)"),
         [] { PrintSalesBook(QStringLiteral("Print"), 0, QString()); },
         [](Query &q) {
             q.setText(SalesBookSql(QString(), false));
             BindReportPeriod(q);
         }},
        {QStringLiteral("Bill, full (20 lines)"), bill(billNo, QString()), layoutStatement<BillLayout>(bindBill)},
        {QStringLiteral("Bill, small (20 lines)"), bill(billNo, QStringLiteral("SMALL")),
         layoutStatement<SmallBillLayout>(bindBill)},
        {QStringLiteral("Source List"), [] { previewMasterList<SourceListLayout>(); },
         layoutStatement<SourceListLayout>()},
        {QStringLiteral("Nationality List"), [] { previewMasterList<NationalityListLayout>(); },
         layoutStatement<NationalityListLayout>()},
    };
}
