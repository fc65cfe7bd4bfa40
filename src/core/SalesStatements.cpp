/*
 * Builds the text of the sales report statements from fixed fragments. The check header table
 * posbook serves the book, the receipts, the source income and the trail, while the line table
 * pDetail serves the income summary. Statements over a period leave :fromdate and :todate for the
 * caller to bind. The guest trail instead writes the session's cut-off day into the text as a
 * literal. Net amounts come from CheckNetSql and LineNetSql applied to the alias a.
 */
#include "core/SalesStatements.h"

#include "core/CheckNet.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <stdexcept>

namespace {

// Shared by the sales book and the source income. Whatever follows it must begin with " and".
const QString PrintedInPeriod = QStringLiteral(" where a.printed=1 and a.ddate>=:fromdate and a.ddate<=:todate");

// The lines of the period by the date field; by the bill date only those of printed checks.
QString linesInPeriod(const QString &dateField)
{
    // The field name is pasted into the statement text, and only these two names are accepted. Any
    // other raises std::invalid_argument before any text is built.
    if (dateField != QLatin1String("orddate") && dateField != QLatin1String("kot_date"))
        throw std::invalid_argument("unknown date field " + dateField.toStdString());
    // The 1=1 lets the printed test be added or left out while every later condition still starts
    // with "and". For example, "kot_date" gives " where 1=1 and a.kot_date>=:fromdate and
    // a.kot_date<=:todate". With "orddate", the test c.printed=1 relies on posbook being joined as
    // c in IncomeSummarySql.
    return QStringLiteral(" where  1=1 ") +
           (dateField == QLatin1String("orddate") ? QStringLiteral(" and c.printed=1 ") : QString()) +
           QStringLiteral(" and a.") + dateField + QStringLiteral(">=:fromdate and a.") + dateField +
           QStringLiteral("<=:todate");
}

} // namespace

QString SalesBookSql(const QString &condition, bool withSettled)
{
    // withSettled only adds the column a.settled. condition is appended after the period filter
    // and before the order by, so it must start with " and".
    return QStringLiteral(" select a.ddate, b.bs_date ,a.inv_no, a.roomno, a.guestid, c.guestname, a.amount, "
                          "a.discount, a.amount-a.discount as total, a.scharge, a.vat, ") +
           CheckNetSql(QStringLiteral("a")) + QStringLiteral(" as net") +
           (withSettled ? QStringLiteral(", a.settled ") : QStringLiteral(" ")) +
           QStringLiteral(" from posbook a  left join calendar b on a.ddate=b.ad_date "
                          " left join register c on a.guestid=c.guestid ") +
           PrintedInPeriod + condition + QStringLiteral(" order by a.ddate, a.inv_no ");
}

QString IncomeSummarySql(int kind, const QString &dateField)
{
    // keys and groups line up by index, so each kind's selected key columns match its group by
    // clause.
    static const QString keys[] = {QStringLiteral(" select null as itemid, ittype as particular, "),
                                   QStringLiteral(" select a.itemid, b.particular, "),
                                   QStringLiteral(" select b.grpid as  itemid, d.groupname as particular, ")};
    static const QString groups[] = {QStringLiteral(" group by b.ittype "),
                                     QStringLiteral(" group by a.itemid, b.particular "),
                                     QStringLiteral(" group by b.grpid, d.groupname ")};
    // kind is clamped rather than rejected. For example, -1 gives the category summary and 5 gives
    // the item group summary.
    const int k = qBound(0, kind, 2);
    return keys[k] +
           QStringLiteral(" sum(a.qty) as qty, sum(a.qty*a.rate) as amount,  sum(a.discount) as discount, "
                          " sum( (a.qty*a.rate)-a.discount) as total,  Sum(a.scharge ) as scharge, "
                          " Sum( a.vat ) as vat ,  sum( ") +
           LineNetSql(QStringLiteral("a")) +
           QStringLiteral(" ) as Net "
                          " from pDetail a  left join pitem b on a.itemid=b.itemid "
                          " left join posbook c on a.inv_no=c.inv_no  left join itemgroup d on b.grpid=d.grpid ") +
           linesInPeriod(dateField) + groups[k];
}

QString SourceIncomeSql(const SqlDialect &dialect)
{
    const QString isnull = dialect.nullFunction();
    // The null function supplies the fallbacks: a check whose guest matches no stay row in inhouse
    // shows pay mode CASH, and a source id with no row in bsource shows the name CASH.
    return QStringLiteral(" select ") + isnull + QStringLiteral("(b.paymode,'CASH') AS PAYMODE , ") + isnull +
           QStringLiteral("( A.Sourceid , 0) AS ITEMID , ") + isnull +
           QStringLiteral("( c.sourcenm ,'CASH' ) as PARTICULAR, sum(a.amount) as Amount, sum(a.discount) as Discount, "
                          "sum(a.amount-a.discount) as total,  sum(a.scharge) as Scharge, sum(a.vat) as Vat, Sum(") +
           CheckNetSql(QStringLiteral("a")) +
           QStringLiteral(
               ") as Net  from posbook a "
               " left join inhouse b on a.guestid=b.guestid  left join bsource c on A.sourceid=c.sourceid ") +
           PrintedInPeriod + QStringLiteral(" and a.sourceid>0 ") +
           QStringLiteral(" group by b.paymode, A.sourceid, c.sourcenm ");
}

QString CashReceiptsSql()
{
    // Unlike the check statements, this one has no printed or settled test, so every receipt dated
    // in the period is listed.
    return QStringLiteral(
        " select a.ddate, b.bs_date, a.r_no, a.inv_no, a.amount, a.r_type, a.roomno, a.guestid, a.userid, c.username "
        " from receipt a  left join calendar b on a.ddate=b.ad_date  left join userlist c on a.userid=c.userid "
        " where a.ddate>=:fromdate and a.ddate<=:todate  order by a.ddate, a.r_no ");
}

// The cut-off day is written into the text by SqlDate rather than bound. The statement therefore
// needs no parameters, and each call picks up the session's current cutoffDate.
QString GuestTrailSql()
{
    // The stays still open lead (a cross join keeps that order on the embedded engine): a
    // year holds many times more room checks than the guests in house have.
    return QStringLiteral(" select a.guestid, a.roomno, b.guestname, ") + CheckNetSql(QStringLiteral("a")) +
           QStringLiteral(" as net "
                          " from inhouse c cross join posbook a "
                          " left join register b on a.guestid=b.guestid "
                          " where a.guestid=c.guestid and c.checkout=0 "
                          " and a.settled=1 and a.roomno>0 and a.sourceid=0 and a.ddate<=") +
           SqlDate(Session::current().cutoffDate) + QStringLiteral(" order by a.ddate, a.inv_no ");
}
