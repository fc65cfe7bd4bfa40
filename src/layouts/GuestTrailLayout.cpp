/*
 * Builds the guest trail as a standard list read through ConnectionName::Grid. It has the list
 * header, four columns, and the total of net under its column; the places that addColumns returns
 * go straight to addTotals.
 */
#include "layouts/GuestTrailLayout.h"

#include "layouts/ListHeader.h"

GuestTrailLayout::GuestTrailLayout() : ReportLayout(ConnectionName::Grid)
{
    ListHeader::build(report, QStringLiteral("Guest Trail"));
    const std::vector<ListColumn> columns = {
        {QStringLiteral("Room No."), QStringLiteral("roomno"), 20, QString(), Qt::AlignRight},
        {QStringLiteral("Id"), QStringLiteral("guestid"), 16, QString(), Qt::AlignRight},
        {QStringLiteral("Guestname"), QStringLiteral("guestname"), 80},
        {QStringLiteral("Net"), QStringLiteral("net"), 30, QStringLiteral("###,##0.00"), Qt::AlignRight}};
    ListHeader::addTotals(report, columns, ListHeader::addColumns(report, columns), {QStringLiteral("net")});
}
