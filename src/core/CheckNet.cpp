/*
 * Builds one net-of-check formula in two forms: as SQL text whose columns may carry a table alias,
 * and as C++ arithmetic. The two SQL forms differ only in their first term, which is the amount
 * column or qty times rate.
 */
#include "core/CheckNet.h"

namespace {

QString column(const QString &table, const char *name)
{
    const QString bare = QString::fromLatin1(name);
    return table.isEmpty() ? bare : table + QLatin1Char('.') + bare;
}

QString net(const QString &amount, const QString &table)
{
    return QStringLiteral("%1-%2+%3+%4")
        .arg(amount, column(table, "discount"), column(table, "scharge"), column(table, "vat"));
}

} // namespace

QString CheckNetSql(const QString &table)
{
    return net(column(table, "amount"), table);
}

QString LineNetSql(const QString &table)
{
    return net(QStringLiteral("(%1*%2)").arg(column(table, "qty"), column(table, "rate")), table);
}

double CheckNet(double amount, double discount, double scharge, double vat)
{
    return amount - discount + scharge + vat;
}
