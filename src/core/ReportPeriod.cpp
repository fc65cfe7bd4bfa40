/*
 * Reads the current session on each call and turns its period into header text in the session's
 * calendar, or into the :fromdate and :todate parameters of a query.
 */
#include "core/ReportPeriod.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "platform/Database.h"

QString ReportDateText(const QDate &ad)
{
    // Any dateType other than exactly "AD", including an empty one, goes to the BS conversion.
    return Session::current().dateType == QLatin1String("AD") ? DbDate::toText(ad) : AdToBsDate(ad);
}

QString ReportPeriodText()
{
    const Session &session = Session::current();
    return QStringLiteral("From: ") + ReportDateText(session.fromDate) + QStringLiteral(" To ") +
           ReportDateText(session.toDate);
}

void BindReportPeriod(Query &query)
{
    const Session &session = Session::current();
    query.bind(QStringLiteral("fromdate"), session.fromDate).bind(QStringLiteral("todate"), session.toDate);
}
