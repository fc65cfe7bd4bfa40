#include "layouts/SalesBookLayout.h"

#include "layouts/ListHeader.h"

SalesBookLayout::SalesBookLayout()
{
    ListHeader::setLandscape(report);
    ListHeader::build(report, QStringLiteral("Sales Book"), {QStringLiteral("sourcename")});
    const QString money = QStringLiteral("###,##0.00");
    const std::vector<ListColumn> columns = {
        {QStringLiteral("Code"), QStringLiteral("bs_date"), 22},
        {QStringLiteral("Invoice No."), QStringLiteral("inv_no"), 26},
        {QStringLiteral("Rm No"), QStringLiteral("Roomno"), 14, QString(), Qt::AlignRight},
        {QStringLiteral("Guest Name"), QStringLiteral("Guestname"), 60},
        {QStringLiteral("Amount"), QStringLiteral("amount"), 24, money, Qt::AlignRight},
        {QStringLiteral("Discount"), QStringLiteral("discount"), 24, money, Qt::AlignRight},
        {QStringLiteral("Total"), QStringLiteral("total"), 24, money, Qt::AlignRight},
        {QStringLiteral("S. Charge"), QStringLiteral("scharge"), 24, money, Qt::AlignRight},
        {QStringLiteral("Vat"), QStringLiteral("vat"), 24, money, Qt::AlignRight},
        {QStringLiteral("Net"), QStringLiteral("net"), 24, money, Qt::AlignRight}};
    const std::vector<QRectF> places = ListHeader::addColumns(report, columns);
    ListHeader::addTotals(report, columns, places,
                          {QStringLiteral("amount"), QStringLiteral("discount"), QStringLiteral("total"),
                           QStringLiteral("scharge"), QStringLiteral("vat"), QStringLiteral("net")});
}
