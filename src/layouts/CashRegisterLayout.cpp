/*
 * Prints the cash register as a standard list. ListHeader builds the page header with the title,
 * addColumns lays out the eight columns by their widths and returns their places, and addTotals
 * puts the sum of amount under its column.
 */
#include "layouts/CashRegisterLayout.h"

#include "layouts/ListHeader.h"

CashRegisterLayout::CashRegisterLayout()
{
    ListHeader::build(report, QStringLiteral("Cash Register"));
    const std::vector<ListColumn> columns = {
        {QStringLiteral("Date"), QStringLiteral("bs_date"), 22},
        {QStringLiteral("R No"), QStringLiteral("r_no"), 26},
        {QStringLiteral("Room No"), QStringLiteral("roomno"), 17, QString(), Qt::AlignRight},
        {QStringLiteral("Id"), QStringLiteral("guestid"), 14, QString(), Qt::AlignRight},
        {QStringLiteral("Amount"), QStringLiteral("amount"), 24, QStringLiteral("###,##0.00"), Qt::AlignRight},
        {QStringLiteral("Inv No."), QStringLiteral("inv_no"), 24},
        {QStringLiteral("R Type"), QStringLiteral("r_type"), 17},
        {QStringLiteral("User Name"), QStringLiteral("username"), 30}};
    // The places are kept so the amount total lands under the Amount column.
    const std::vector<QRectF> places = ListHeader::addColumns(report, columns);
    ListHeader::addTotals(report, columns, places, {QStringLiteral("amount")});
}
