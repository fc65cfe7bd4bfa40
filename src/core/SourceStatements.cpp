/*
 * Builds the business-source report statements as text from three shared fragments. Sums adds up
 * the money columns, with the net from CheckNetSql over alias a. ChargedToSources groups the
 * printed, sourced checks of the period, and InPeriod is the date condition alone. The caller
 * binds :fromdate, :todate and, for the checks statement, :sourceid.
 */
#include "core/SourceStatements.h"

#include "core/CheckNet.h"

namespace {

// total is amount less discount, before service charge and VAT. Net is whatever CheckNetSql
// computes for each row, summed.
const QString Sums = QStringLiteral(" sum(a.amount) as Amount, sum(a.discount) as Discount, "
                                    "sum(a.amount-a.discount) as total,  sum(a.scharge) as Scharge, "
                                    "sum(a.vat) as Vat, Sum(") +
                     CheckNetSql(QStringLiteral("a")) + QStringLiteral(") as Net ");
// sourceid>0 leaves out every check without a source. The payment mode comes from the guest's
// inhouse row, and the source name from bsource, and either is null when no row joins.
const QString ChargedToSources = QStringLiteral(
    " from posbook a  left join inhouse b on a.guestid=b.guestid  left join bsource c on a.sourceid=c.sourceid "
    " where a.printed=1 and a.sourceid>0 and a.ddate>=:fromdate and a.ddate<=:todate "
    " group by b.paymode, a.sourceid, c.sourcenm ");
// The leading and trailing blanks let it be pasted between other fragments.
const QString InPeriod = QStringLiteral(" a.ddate>=:fromdate and a.ddate<=:todate ");

} // namespace

QString SourceSummarySql()
{
    // With sourceid>0 in the condition, the 'CASH' defaults apply only where no inhouse row or no
    // bsource row joined the check.
    return QStringLiteral(" select coalesce(b.paymode,'CASH') as PAYMODE, coalesce(a.sourceid,0) as SOURCEID, "
                          "coalesce(c.sourcenm,'CASH') as SourceName, ") +
           Sums + ChargedToSources;
}

QString SourceLedgerSql()
{
    return QStringLiteral(" select b.paymode, a.Sourceid, c.sourcenm as SourceName, ") + Sums + ChargedToSources;
}

QString SourceChecksSql(bool printedOnly)
{
    // The calendar join adds the BS date of each check's date. With printedOnly false, unprinted
    // checks of the source appear as well.
    return QStringLiteral(" select a.ddate, b.bs_date ,a.inv_no, a.roomno, a.guestid, c.guestname, a.amount, "
                          "a.discount, a.amount-a.discount as total, a.scharge, a.vat, ") +
           CheckNetSql(QStringLiteral("a")) +
           QStringLiteral(" as net, d.paymode "
                          " from posbook a  left join calendar b on a.ddate=b.ad_date "
                          " left join register c on a.guestid=c.guestid  left join inhouse d on a.guestid=d.guestid "
                          " where ") +
           (printedOnly ? QStringLiteral(" a.printed=1 and ") : QString()) + InPeriod +
           QStringLiteral(" and a.sourceid=:sourceid  order by a.ddate, a.inv_no ");
}

// Grouping by both sourceid and sourcenm gives one group per source. A source with no printed
// check in the period gets no group.
QString SourceGroupsSql()
{
    // The checks without a source form the group of source 0, "Cash".
    return QStringLiteral(" select a.sourceid, coalesce(b.sourcenm, 'Cash') as sourcenm "
                          " from posbook a  left join bsource b on a.sourceid=b.sourceid "
                          " where a.printed=1 and ") +
           InPeriod + QStringLiteral(" group by a.sourceid, b.sourcenm  order by a.sourceid ");
}
