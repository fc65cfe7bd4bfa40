#include "TestEnv.h"

#include "frame/DatabaseSetup.h"
#include "frame/login.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

TestEnv::TestEnv(bool demo, const QDate &businessDate)
{
    qputenv("CORVCOM_HOME", m_dir.path().toLocal8Bit());
    Clock::set(QDateTime(businessDate, QTime(10, 0)));
    auto prompts = std::make_unique<RecordingPrompts>();
    m_prompts = prompts.get();
    Prompts::install(std::move(prompts));
    Database::closeAll();
    DatabaseSetup::createDatabase(databaseFile(), demo, businessDate);
    Database::open(QStringLiteral("dCorvane"), databaseFile());
    Database::open(QStringLiteral("aCorvane"), databaseFile());
    Loginfrm->setAliasText(alias());
    logIn(1, businessDate);
}

TestEnv::~TestEnv()
{
    Database::closeAll();
    Clock::set(QDateTime());
    Prompts::install(std::make_unique<RecordingPrompts>());
}

QString TestEnv::databaseFile() const
{
    return SettingsFolder::databaseFile(alias());
}

void TestEnv::logIn(int userId, const QDate &businessDate)
{
    Loginfrm->UserId = userId;
    Loginfrm->ServerType = GetConfigValue(QStringLiteral("DATABASE"));
    Loginfrm->setTodayDate(businessDate);
    Loginfrm->LoginDate = businessDate;
    Loginfrm->setUserNameText(QStringLiteral("ADMIN"));
    CurrentFirm = 1;
    GetFirmName(1);
    GetFirmType(1);
    VatPercent = GetConfigValue(QStringLiteral("VAT")).toDouble();
    ItemServiceChargePercent = GetConfigValue(QStringLiteral("SERVICECHARGE")).toDouble();
    DateType = QStringLiteral("BS");
    LoadFiscalYear();
    LoadLoginConfig();
    SetReportPeriod(businessDate);
    MasterPwOk = 0;
}
