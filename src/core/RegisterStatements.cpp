/*
 * Builds the SQL text for the front-office registers: check-ins and expected check-outs from
 * inhouse, check-outs from checkout, and the in-house room list from roomrack. Each register
 * except the in-house list limits its date column to the current session's from and to dates
 * through between(), and most add a filter that matches the room number or guest name with LIKE.
 * StayJoins and StaySelect hold the joins and columns that the stay registers share.
 */
#include "core/RegisterStatements.h"

#include "core/Session.h"
#include "core/SqlRoutines.h"

namespace {

// Calendar is joined twice to give each stay the bs_date of its arrival (c) and of its departure
// (d). The left joins keep a stay whose guest or date has no matching row.
const QString StayJoins = QStringLiteral(" from inhouse a "
                                         " left join register b on a.guestid=b.guestid "
                                         " left join calendar c on a.arrdate=c.ad_date "
                                         " left join calendar d on a.depdate=d.ad_date ");

const QString StaySelect = QStringLiteral(" select a.arrdate, c.bs_date as bs_arrdate, "
                                          " a.chkinid, a.guestid, b.guestname, a.paymode, a.pax as nop, a.roomno, "
                                          "a.depdate , d.bs_date as bs_depdate, a.checkout, e.sourcenm ") +
                           StayJoins + QStringLiteral(" left join bsource e on a.sourceid=e.sourceid ");

// Both bounds are inclusive. The dates are read from Session::current() each time the text is
// built, so the query uses the range that is current at that moment.
QString between(const QString &column)
{
    const Session &session = Session::current();
    return column + QStringLiteral(">=") + SqlDate(session.fromDate) + QStringLiteral(" and ") + column +
           QStringLiteral("<=") + SqlDate(session.toDate);
}

// The room matched by roomPattern, the guest name containing the text.
QString searchClause(const QString &roomPattern, const QString &search)
{
    // The caller quotes roomPattern itself, so each register decides how the room is matched. The
    // search text is quoted here with SqlQuoteLike.
    return QStringLiteral(" and ( a.roomno like ") + roomPattern + QStringLiteral(" or b.guestname like ") +
           SqlQuoteLike(search) + QStringLiteral(" )");
}

} // namespace

QString CheckInRegisterSql(const QString &search)
{
    return StaySelect + QStringLiteral(" where ") + between(QStringLiteral("a.arrdate")) +
           searchClause(SqlQuoteLike(search), search) + QStringLiteral(" order by a.arrdate ");
}

QString CheckInRegisterExportSql()
{
    // The joins are the same as in StaySelect, but there is no bsource join, no sourcenm column
    // and no search filter.
    return QStringLiteral(" select a.arrdate, c.bs_date as bs_arrdate, "
                          " a.roomno, a.chkinid, a.guestid, b.guestname, a.paymode, a.pax as nop, a.roomno, "
                          "a.depdate , d.bs_date as bs_depdate, a.checkout ") +
           StayJoins + QStringLiteral(" where ") + between(QStringLiteral("a.arrdate")) +
           QStringLiteral(" order by a.arrdate ");
}

QString CheckOutRegisterSql(const std::optional<QString> &search)
{
    // Here the room number matches as a prefix, because the search text gets only a trailing '%'.
    // With no search text, every check-out in the date range is listed.
    return QStringLiteral(" select a.depdate, c.bs_date, a.chkoutid, a.roomno, a.guestid, b.guestname, a.chkinid, "
                          "a.billtime  from checkout a "
                          " left join register b on a.guestid=b.guestid "
                          " left join calendar c on a.depdate=c.ad_date  where ") +
           between(QStringLiteral("a.depdate")) +
           (search ? searchClause(SqlQuote(*search + QLatin1Char('%')), *search) : QString());
}

QString ExpectedCheckOutSql(const std::optional<QString> &search)
{
    // checkout=0 keeps only stays that have not checked out yet. They are ordered by departure
    // date, then by room.
    return StaySelect + QStringLiteral(" where a.checkout=0 and ") + between(QStringLiteral("a.depdate")) +
           (search ? searchClause(SqlQuoteLike(*search), *search) : QString()) +
           QStringLiteral(" order by a.depdate, a.roomno");
}

QString InhouseListSql(const QString &search, const QString &status)
{
    // An empty status keeps rooms of every rmstatus. The left joins let a room with no stay or
    // guest row still match on its room number. Results are sorted by source name, descending,
    // then by room.
    return QStringLiteral(" select a.*, b.depdate, b.arrdate, b.sourceid, c.sourcenm, d.guestname, b.pax  "
                          " from roomrack a "
                          " left join inhouse b on a.guestid=b.guestid "
                          " left join bsource c on b.sourceid=c.sourceid "
                          " left join register d on a.guestid=d.guestid "
                          " where  ( d.guestname like ") +
           SqlQuoteLike(search) + QStringLiteral(" or a.roomno like ") + SqlQuoteLike(search) + QStringLiteral(" )") +
           (status.isEmpty() ? QString() : QStringLiteral(" and a.rmstatus=") + SqlQuote(status)) +
           QStringLiteral("ORDER BY c.sourcenm desc, a.roomno");
}
