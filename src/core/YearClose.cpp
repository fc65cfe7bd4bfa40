#include "core/YearClose.h"

#include "core/ConfigItems.h"
#include "core/ConnectionRoutines.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/Database.h"

namespace {

// The next login reads the business date the year was closed on, which may have been set
// with "Change Effective Date": a date left in the old year would be outside the new one.
// A later stored date (days closed beyond it) is kept.
void storeClosingDate(const QString &db, const QDate &closedOn)
{
    Query q(db);
    q.add(QStringLiteral("select value from config where item='CURRENT_DATE'"));
    q.open();
    const QDate stored = q.eof() ? QDate() : DbDate::fromText(q.str(QStringLiteral("value"))).date();
    if (stored.isValid() && stored >= closedOn)
        return;
    // The login reads the date back as this text, whatever the dialect.
    SetConfigValue(QStringLiteral("CURRENT_DATE"), closedOn.toString(QStringLiteral("yyyy/MM/dd")), db);
}

} // namespace

bool IsYearCloseDay()
{
    const Session &session = Session::current();
    return session.fiscalEnd.addDays(1) == session.loginDate;
}

QString NextFiscalPrefix(const QString &prefix)
{
    return prefix.isEmpty() ? QString() : QString(QChar(prefix.at(0).unicode() + 1));
}

bool FiscalYearExists(const QString &db, const QString &prefix)
{
    Query q(db);
    q.add(QStringLiteral("select prefix from FiscalYr where prefix=:prefix"));
    q.bind(QStringLiteral("prefix"), prefix);
    q.open();
    return !q.eof();
}

void CloseFiscalYear(const QString &db, const QString &next)
{
    const Session &session = Session::current();
    SetConfigValue(QStringLiteral("PREFIX"), next, db);
    storeClosingDate(db, session.loginDate);
    MarkLoggedOut(db, session.userId);
    LogLogout(db, session.logSno, QDateTime(Clock::today(), QTime(0, 0)));
}
