/*
 * Builds the income summary on a landscape page. Its header also carries the reporton and dateon
 * labels, and the first two column titles are named id and particular so the print routine can
 * retitle them.
 */
#include "layouts/IncomeSummaryLayout.h"

#include "layouts/ListHeader.h"

IncomeSummaryLayout::IncomeSummaryLayout()
{
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Income Summary"), {QStringLiteral("reporton"), QStringLiteral("dateon")});
    std::vector<ListColumn> columns = {
        {QStringLiteral("Code"), QStringLiteral("itemid"), 18, QString(), Qt::AlignLeft, QStringLiteral("id")},
        {QStringLiteral("Particular"), QStringLiteral("particular"), 70, QString(), Qt::AlignLeft,
         QStringLiteral("particular")},
        {QStringLiteral("Qty"), QStringLiteral("qty"), 20, QStringLiteral("###,##0.00"), Qt::AlignRight}};
    // The columns that amountColumns gives for width 24 follow the quantity. addAmountTotals then
    // places their totals using the places from addColumns.
    for (const ListColumn &amount : ListHeader::amountColumns(24))
        columns.push_back(amount);
    ListHeader::addAmountTotals(report, columns, ListHeader::addColumns(report, columns));
}
