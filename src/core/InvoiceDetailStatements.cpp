/*
 * Builds the SQL text of the invoice detail reports; the caller binds :fromdate and :todate, and
 * :printed when lines are filtered. Only the session's date type is read, to choose the date the
 * line report shows first on each check.
 */
#include "core/InvoiceDetailStatements.h"

#include "core/CheckNet.h"
#include "core/Session.h"

#include <QStringList>

namespace {

// Each name is both the ittype value matched and the alias of its column.
const char *const Categories[] = {"FOOD", "BEVERAGE", "TOBACCO", "LAUNDRY", "TELEPHONE", "OTHER"};

// With allLines the filter is empty and :printed must not be bound; otherwise the posbook alias of
// the statement is filtered.
QString printedCondition(const QString &table, bool allLines)
{
    return allLines ? QString() : QStringLiteral(" and %1.printed=:printed ").arg(table);
}

} // namespace

QString InvoiceDetailSql()
{
    QStringList grossByCategory;
    // FOOD gives sum(case when c.ittype='FOOD' then b.qty*b.rate else 0 end) as FOOD; a check with
    // no lines still appears, since its single left-joined row has a null ittype that falls to 0
    // in every column.
    for (const char *category : Categories)
        grossByCategory << QStringLiteral("sum(case when c.ittype='%1' then b.qty*b.rate else 0 end) as %1")
                               .arg(QLatin1String(category));
    return QStringLiteral(" select a.ddate, d.bs_date, a.inv_no, ") + grossByCategory.join(QStringLiteral(", ")) +
           QStringLiteral(", a.amount, a.discount, a.amount-a.discount as Total, a.scharge, a.vat,  ") +
           CheckNetSql(QStringLiteral("a")) +
           QStringLiteral(" as net "
                          " from posbook a  left join calendar d on a.ddate=d.ad_date "
                          " left join pdetail b on a.inv_no=b.inv_no  left join pitem c on b.itemid=c.itemid "
                          " where a.printed=1 and a.ddate>=:fromdate and a.ddate<=:todate "
                          " group by a.inv_no, a.ddate, d.bs_date, a.amount, a.discount, a.scharge, a.vat "
                          " order by a.ddate, a.inv_no ");
}

QString LineDetailSql(bool allLines)
{
    // The order of the report is the order the previous line is taken in.
    const QString order = QStringLiteral(" order by a.orddate, a.inv_no, a.kot, a.sn ");
    // lag uses the report's own order, so on a check's first line the previous line belongs to
    // another check, or there is none and lag gives null, the test is not true and the date and
    // number are shown; later lines of the same check show ''.
    const QString sameCheck = QStringLiteral(" lag(a.inv_no) over (") + order + QStringLiteral(")=a.inv_no ");
    const QString date =
        Session::current().dateType == QLatin1String("AD") ? QStringLiteral("a.orddate") : QStringLiteral("c.bs_date");
    return QStringLiteral(" select a.orddate as ddate, c.bs_date, a.inv_no, a.kot, a.qty, a.rate, b.particular, "
                          "a.tblno, a.qty*a.rate as amount, ") +
           QStringLiteral(" case when %1 then '' else %2 end as firstdate, "
                          " case when %1 then '' else a.inv_no end as firstinvno ")
               .arg(sameCheck, date) +
           QStringLiteral(" from pdetail a  left join pitem b on a.itemid=b.itemid "
                          " left join calendar c on a.orddate=c.ad_date  left join posbook d on a.inv_no=d.inv_no "
                          " where a.orddate>=:fromdate and a.orddate<=:todate ") +
           printedCondition(QStringLiteral("d"), allLines) + order;
}

QString ItemSummarySql(bool allLines)
{
    return QStringLiteral(" select b.ittype, a.itemid, b.particular, sum(a.qty) as qty "
                          " from pdetail a  left join pitem b on a.itemid=b.itemid "
                          " left join posbook c on a.inv_no=c.inv_no "
                          " where a.orddate>=:fromdate and a.orddate<=:todate ") +
           printedCondition(QStringLiteral("c"), allLines) +
           QStringLiteral(" group by b.ittype, a.itemid, b.particular ");
}
