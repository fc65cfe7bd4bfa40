/*
 * Reads every row of pitem in itemid order into SaleItem values, and throws DbError rather than
 * return an empty list.
 */
#include "SaleItems.h"

#include "platform/Database.h"

std::vector<SaleItem> LoadSaleItems()
{
    std::vector<SaleItem> items;
    Query q;
    q.add(QStringLiteral("select itemid, particular, rate from pitem order by itemid"));
    for (q.open(); !q.eof(); q.next())
        items.push_back({q.integer(QStringLiteral("itemid")), q.str(QStringLiteral("particular")),
                         q.number(QStringLiteral("rate"))});
    if (items.empty())
        throw DbError(QStringLiteral("The database has no items."));
    return items;
}
