#include "pos/SalesReports.h"

#include "core/ReportPeriod.h"
#include "core/SalesStatements.h"
#include "core/Session.h"
#include "layouts/IncomeSummaryLayout.h"
#include "layouts/ListHeader.h"
#include "layouts/SalesBookLayout.h"
#include "platform/Database.h"
#include "pos/InvoicePrinting.h"

#include <stdexcept>

void PrintSalesBook(const QString &mode, int sourceId, const QString &title)
{
    SalesBookLayout layout;
    // A sourceId of 0 or below adds no filter, so every source's printed checks are listed.
    layout.query.setText(SalesBookSql(sourceId > 0 ? QStringLiteral(" and a.sourceid=:sourceid") : QString(), false));
    BindReportPeriod(layout.query);
    layout.query.bind(QStringLiteral("sourceid"), sourceId);
    LayoutRun run;
    run.mode = mode;
    run.captions = ListHeader::periodCaptions();
    run.captions.emplace_back(QStringLiteral("sourcename"), title);
    RunLayout(layout, run);
}

void PreviewBillCopy(const QString &invNo)
{
    PrintInvoice(invNo, QStringLiteral("Preview"), Session::current().companyAddress, QStringLiteral("NO"));
}

void PrintIncomeSummary(const QString &mode, int kind, const QString &reportType, const QString &dateField)
{
    IncomeSummaryLayout layout;
    LayoutRun run;
    run.mode = mode;
    // Default captions: kind 0 reads "Categorywise" and any other kind "Itemwise"; the date
    // caption is "Settlement Date" only for kind 1. For example, kind 2 gives "Itemwise" and
    // "Order Date".
    run.captions = {
        {QStringLiteral("reporton"), kind == 0 ? QStringLiteral("Categorywise") : QStringLiteral("Itemwise")},
        {QStringLiteral("dateon"), kind == 1 ? QStringLiteral("Settlement Date") : QStringLiteral("Order Date")}};
    if (reportType == QLatin1String("Income")) {
        layout.query.setText(IncomeSummarySql(kind, dateField));
    } else if (reportType == QLatin1String("Source") || reportType == QLatin1String("SourceLedger")) {
        layout.query.setText(SourceIncomeSql(layout.query.connection().dialect()));
        if (reportType == QLatin1String("Source")) {
            // "Source" replaces all the default captions. kind is clamped into 0..2, so kind 5
            // heads the report "All" and -1 heads it "Credit".
            static const QString on[] = {QStringLiteral("Credit"), QStringLiteral("Cash"), QStringLiteral("All")};
            run.captions = {{QStringLiteral("dateon"), QString()},
                            {QStringLiteral("reporton"), on[qBound(0, kind, 2)]},
                            {QStringLiteral("caption"), QStringLiteral("Settlement Summary")},
                            {QStringLiteral("id"), QStringLiteral("Id")},
                            {QStringLiteral("particular"), QStringLiteral("Source Name")}};
        }
    } else {
        throw std::invalid_argument("unknown report type " + reportType.toStdString());
    }
    BindReportPeriod(layout.query);
    // The period captions are appended after whichever caption set was chosen.
    for (auto &caption : ListHeader::periodCaptions())
        run.captions.push_back(std::move(caption));
    RunLayout(layout, run);
}
