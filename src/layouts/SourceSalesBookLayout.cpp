/*
 * Lays out the settlement by source: a band with the source's name in bold for each source row,
 * and under it a sub-detail of that source's checks, linked by sourceid, with the check columns
 * and the six amount columns. The same places serve the footer's "Sub Total :" and the summary's
 * "Total :", and both sum the rows of checks.
 */
#include "layouts/SourceSalesBookLayout.h"

#include "layouts/ListHeader.h"

SourceSalesBookLayout::SourceSalesBookLayout() : checks(ConnectionName::Main)
{
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Settlement By Source Detail"), {QStringLiteral("sourcename")});
    ReportBand &source = report.detail();
    source.height = 6;
    source.addField(QStringLiteral("Sourcenm"), {0, 0.5, 120, 5})->setBold();

    ReportSubDetail *rows = report.addSubDetail(checks, {QStringLiteral("sourceid")});
    rows->printIfEmpty = true;
    std::vector<ListColumn> columns = {
        {QStringLiteral("Date"), QStringLiteral("bs_date"), 22},
        {QStringLiteral("Invoice No."), QStringLiteral("inv_no"), 26},
        {QStringLiteral("Rm No"), QStringLiteral("Roomno"), 14, QString(), Qt::AlignRight},
        {QStringLiteral("Guest Name"), QStringLiteral("Guestname"), 50}};
    // Collects each amount field, the columns totalled in both lines.
    QStringList sums;
    for (const ListColumn &amount : ListHeader::amountColumns(24)) {
        columns.push_back(amount);
        sums << amount.field;
    }
    const std::vector<QRectF> places = ListHeader::addColumns(report, rows->detail, columns);
    ListHeader::addTotals(report, rows->footer, QStringLiteral("Sub Total :"), columns, places, sums, &checks);
    // The grand total also names checks as its source, so it sums check rows, not the source rows
    // of query.
    ListHeader::addTotals(report, report.summary, QStringLiteral("Total :"), columns, places, sums, &checks);
}
