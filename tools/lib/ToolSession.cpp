/*
 * Sets up a tools database and session the way the program's login does. The file path comes from
 * the alias, and a new database is made when the file is missing. A read-write Main and a
 * read-only Grid connection open on the same file, then firm 1's session is installed. connect
 * must run before logIn, which reads configuration through the database.
 */
#include "ToolSession.h"

#include "core/DatabaseSetup.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QFile>

namespace ToolSession {

QString databaseFile(const QString &alias)
{
    return SettingsFolder::databaseFile(alias);
}

void createIfMissing(const QString &alias)
{
    if (!QFile::exists(databaseFile(alias)))
        DatabaseSetup::createDatabase(databaseFile(alias), false, Clock::today());
}

void connect(const QString &alias)
{
    Database::open(ConnectionName::Main, databaseFile(alias));
    Database::open(ConnectionName::Grid, databaseFile(alias), Connection::Access::ReadOnly);
}

void logIn(const QString &alias, int userId, const QDate &date)
{
    Session session;
    session.userId = userId;
    session.userName = QStringLiteral("ADMIN");
    session.alias = alias;
    session.serverType = GetConfigValue(QStringLiteral("DATABASE"));
    // Without a valid date, the session takes the database's CURRENT_DATE setting.
    session.loginDate = date.isValid() ? date : DbDate::fromText(GetConfigValue(QStringLiteral("CURRENT_DATE"))).date();
    session.selectFirm(1);
    session.loadTaxPercents();
    session.loadFiscalYear();
    session.loadConfiguration();
    session.setReportPeriod(session.loginDate);
    Session::install(session);
}

void setBusinessDate(const QDate &date)
{
    // Changes the installed session in place, and the report period follows the new date.
    Session::current().loginDate = date;
    Session::current().setReportPeriod(date);
}

} // namespace ToolSession
