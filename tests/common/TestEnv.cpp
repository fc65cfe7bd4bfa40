/*
 * Builds a throwaway installation for a test. The constructor points CORVCOM_HOME at a temporary
 * folder, pins the clock, installs a prompt recorder, creates the database, opens its main and
 * read-only grid connections, and logs in user 1. The destructor closes the connections and
 * installs a blank clock, recorder and session for the next environment. The free helpers run the
 * tests' own SQL through a default Query.
 */
#include "TestEnv.h"

#include "core/DatabaseSetup.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

TestEnv::TestEnv(bool demo, const QDate &businessDate)
{
    // Set before the database file is named or created, so the settings folder, and the file
    // inside it, lie in this environment's temporary folder.
    qputenv("CORVCOM_HOME", m_dir.path().toLocal8Bit());
    // The clock is fixed at 10:00 on the business date, so date-dependent code sees the same day
    // on every run.
    Clock::set(QDateTime(businessDate, QTime(10, 0)));
    auto prompts = std::make_unique<RecordingPrompts>();
    // A raw pointer is kept before ownership moves into Prompts::install, so prompts() can still
    // reach the recorder.
    m_prompts = prompts.get();
    Prompts::install(std::move(prompts));
    // Connections left open by an earlier environment in the same process are closed before the
    // new file is created and opened.
    Database::closeAll();
    DatabaseSetup::createDatabase(databaseFile(), demo, businessDate);
    Database::open(ConnectionName::Main, databaseFile());
    Database::open(ConnectionName::Grid, databaseFile(), Connection::Access::ReadOnly);
    logIn(1, businessDate);
}

TestEnv::~TestEnv()
{
    Database::closeAll();
    Clock::set(QDateTime());
    // Resets the clock, prompts and session so the next test does not inherit this environment's
    // state.
    Prompts::install(std::make_unique<RecordingPrompts>());
    Session::install(Session());
}

QString TestEnv::databaseFile() const
{
    return SettingsFolder::databaseFile(alias());
}

void TestEnv::logIn(int userId, const QDate &businessDate)
{
    Session session;
    session.userId = userId;
    session.userName = QStringLiteral("ADMIN");
    session.alias = alias();
    session.serverType = GetConfigValue(QStringLiteral("DATABASE"));
    session.loginDate = businessDate;
    session.storedBusinessDate = businessDate;
    session.selectFirm(1);
    session.loadTaxPercents();
    session.loadFiscalYear();
    session.loadConfiguration();
    session.setReportPeriod(businessDate);
    Session::install(session);
}

void execSql(const QString &sql)
{
    Query q;
    q.add(sql);
    q.exec();
}

QVariant sqlValue(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    // Without a row the value is a null QVariant, so countRows gives 0.
    return q.eof() ? QVariant() : q.value(0);
}

int countRows(const QString &sql)
{
    return sqlValue(sql).toInt();
}
