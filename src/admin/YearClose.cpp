#include "admin/YearClose.h"

#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

namespace {

// The code after prefix: digit 1 becomes 2, letter A becomes B; no wrap-around.
QString nextPrefix(const QString &prefix)
{
    return prefix.isEmpty() ? QString() : QString(QChar(prefix.at(0).unicode() + 1));
}

bool fiscalYearExists(const QString &db, const QString &prefix)
{
    Query q(db);
    q.add(QStringLiteral("select prefix from FiscalYr where prefix=:prefix"));
    q.bind(QStringLiteral("prefix"), prefix);
    q.open();
    return !q.eof();
}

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
    UpdateColumn(QStringLiteral("config"), db, QStringLiteral("value"),
                 SqlQuote(closedOn.toString(QStringLiteral("yyyy/MM/dd"))),
                 QStringLiteral("item=") + SqlQuote(QStringLiteral("CURRENT_DATE")));
}

} // namespace

bool YearCloseRoutine(const QString &db, const QString &prefix, const QString &serverType, int)
{
    Session &session = Session::current();
    if (session.fiscalEnd.addDays(1) != session.loginDate) {
        Prompts::current().warn(QStringLiteral("Date is not the first day of the New Fiscal Year"));
        return false;
    }
    const QString next = nextPrefix(prefix);
    bool known = false;
    if (!FormHelper::runGuarded([&] { known = !next.isEmpty() && fiscalYearExists(db, next); }))
        return false;
    // Without its FiscalYr row the next login could not find the new year's period.
    if (!known) {
        Prompts::current().inform(QStringLiteral("FiscalYr has no year with the prefix \"") + next +
                                  QStringLiteral("\": add it before closing the year."));
        return false;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Year Closing")))
        return false;
    const bool closed = FormHelper::runTransaction([&] {
        Query q(db);
        q.add(serverType == QLatin1String("ORACLE")
                  ? QStringLiteral("update config set value=:cValue where item=:item ")
                  : QStringLiteral("update config set [value]=:cValue where item=:item "));
        q.bind(QStringLiteral("cValue"), next).bind(QStringLiteral("item"), QStringLiteral("PREFIX"));
        q.exec();
        storeClosingDate(db, session.loginDate);
        UpdateColumn(QStringLiteral("userlist"), db, QStringLiteral("logedin"), QStringLiteral("0"),
                     QStringLiteral("userid=") + SafeIntToStr(session.userId));
        UpdateColumn(QStringLiteral("userlog"), db, QStringLiteral("OutDate"), SqlDate(Clock::today()),
                     QStringLiteral("sno=") + SafeIntToStr(session.logSno));
    });
    if (!closed)
        return false;
    Prompts::current().inform(QStringLiteral("Year Closing Complete"));
    session.fiscalPrefix = next;
    return true;
}
