/*
 * Lays out the sales book across an A4 page: the header with a sourcename subtitle, four check
 * columns, six amount columns of 24 mm, and summary totals under the amount columns.
 */
#include "layouts/SalesBookLayout.h"

#include "layouts/ListHeader.h"

SalesBookLayout::SalesBookLayout()
{
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Sales Book"), {QStringLiteral("sourcename")});
    std::vector<ListColumn> columns = {
        {QStringLiteral("Code"), QStringLiteral("bs_date"), 22},
        {QStringLiteral("Invoice No."), QStringLiteral("inv_no"), 26},
        {QStringLiteral("Rm No"), QStringLiteral("Roomno"), 14, QString(), Qt::AlignRight},
        {QStringLiteral("Guest Name"), QStringLiteral("Guestname"), 50}};
    for (const ListColumn &amount : ListHeader::amountColumns(24))
        columns.push_back(amount);
    // Widths 256 plus gaps 20 take 276 of the 277 mm.
    ListHeader::addAmountTotals(report, columns, ListHeader::addColumns(report, columns));
}
