#include "frame/login.h"

#include "platform/Database.h"
#include "platform/Prompts.h"

#include <memory>

namespace {
LoginFields defaultFields;
}

LoginFields *Loginfrm = &defaultFields;

int CurrentFirm = 1;
QString FirmName;
QString FirmType;
QString FiscalPrefix;
QDate FiscalStart;
QDate FiscalEnd;
QDate FirstFiscalStart;
QString CompanyAddress;
QString CompanyPhone;
double VatPercent = 0;
double ItemServiceChargePercent = 0;
QDate FromDate;
QDate ToDate;
QDate CutoffDate;
QString DateType;
int LoginAttempts = 0;
int CopiesToPrint = 0;
int MasterPwOk = 0;
Query *LookupQuery = nullptr;

namespace {

// Runs one statement on LookupQuery and returns the first row's column, or a null
// variant when there is no row. The query lives only during the call.
template <typename Bind>
QVariant lookup(const QString &sql, const QString &column, Bind bind)
{
    auto query = std::make_unique<Query>(QStringLiteral("dCorvane"));
    LookupQuery = query.get();
    struct Reset {
        ~Reset() { LookupQuery = nullptr; }
    } reset;
    query->add(sql);
    bind(*query);
    query->open();
    return query->eof() ? QVariant() : query->value(column);
}

QString text(const QVariant &v)
{
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

} // namespace

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

QString AdToBsDate(const QDate &ad)
{
    return AdToBsDate(QDateTime(ad, QTime(0, 0)));
}

QString AdToBsDate(const QDateTime &ad)
{
    return text(lookup(QStringLiteral("select bs_date from calendar where ad_date=:ad_date"), QStringLiteral("bs_date"),
                       [&](Query &q) { q.bind(QStringLiteral("ad_date"), ad); }));
}

QDate BsToAdDate(const QString &bs)
{
    const QVariant v = lookup(QStringLiteral("select ad_date from calendar where bs_date=:bs_date"), QStringLiteral("ad_date"),
                              [&](Query &q) { q.bind(QStringLiteral("bs_date"), bs); });
    const QDateTime dt = v.isNull() ? QDateTime() : DbDate::fromText(v.toString());
    return dt.isValid() ? dt.date() : ZeroDate();
}

bool IsValidBsDate(const QString &bs)
{
    return !text(lookup(QStringLiteral("select bs_date from calendar where BS_date=:BS_date"), QStringLiteral("bs_date"),
                        [&](Query &q) { q.bind(QStringLiteral("BS_date"), bs); }))
                .isEmpty();
}

QString BsMonthName(const QDate &ad)
{
    const QString month = AdToBsDate(ad).mid(5, 2);
    return text(lookup(QStringLiteral("select MonthName from NepaliMonth where serial=:serial"), QStringLiteral("MonthName"),
                       [&](Query &q) { q.bind(QStringLiteral("serial"), month); }));
}

QDate DateOnly(const QDateTime &d)
{
    return d.date();
}

QString GetConfigValue(const QString &item)
{
    return text(lookup(QStringLiteral("select value from config where item=:item"), QStringLiteral("value"),
                       [&](Query &q) { q.bind(QStringLiteral("item"), item); }));
}

QString LookupFirmName(int firm)
{
    return text(lookup(QStringLiteral("select firmname from firms where firm=:nfirm"), QStringLiteral("firmname"),
                       [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
}

QString GetFirmName(int firm)
{
    FirmName = LookupFirmName(firm);
    return FirmName;
}

QString GetFirmType(int firm)
{
    FirmType = text(lookup(QStringLiteral("select firmtype from firms where firm=:nfirm"), QStringLiteral("firmtype"),
                           [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
    return FirmType;
}

QString GetFirmRegNo(int firm)
{
    return text(lookup(QStringLiteral("select RegNo from firms where firm=:nfirm"), QStringLiteral("regno"),
                       [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
}

bool CheckFiscalPeriod(const QDateTime &d)
{
    if (d >= QDateTime(FiscalStart, QTime(0, 0)) && d <= QDateTime(FiscalEnd, QTime(0, 0)))
        return true;
    Prompts::current().warn(QStringLiteral("The Date Is Beyond Fiscal Period"));
    return false;
}

bool CheckFiscalPeriod(const QDate &d)
{
    return CheckFiscalPeriod(QDateTime(d, QTime(0, 0)));
}

void LoadFiscalYear()
{
    FiscalPrefix = GetConfigValue(QStringLiteral("PREFIX"));
    Query q;
    q.add(QStringLiteral("select * from FiscalYr ORDER BY STARTDATE"));
    q.open();
    if (q.eof()) {
        FirstFiscalStart = FiscalStart = BsToAdDate(QString());
        FiscalEnd = FiscalStart.addDays(-1);
        return;
    }
    // Read the rows first: the lookups below run on the same connection.
    QStringList starts, prefixes;
    for (; !q.eof(); q.next()) {
        starts << q.str(QStringLiteral("StartDate"));
        prefixes << q.str(QStringLiteral("prefix"));
    }
    FirstFiscalStart = BsToAdDate(starts.first());
    qsizetype current = prefixes.indexOf(FiscalPrefix); // exact match, case counts
    if (current < 0)
        current = 0;
    FiscalStart = BsToAdDate(starts[current]);
    const qsizetype following = current + 1 < starts.size() ? current + 1 : current;
    FiscalEnd = BsToAdDate(starts[following]).addDays(-1);
}

void LoadLoginConfig()
{
    CompanyAddress = GetConfigValue(QStringLiteral("ADDRESS"));
    CompanyPhone = GetConfigValue(QStringLiteral("TELEPHONE1"));
    Loginfrm->Website = GetConfigValue(QStringLiteral("WEBSITE"));
    Loginfrm->Email = GetConfigValue(QStringLiteral("EMAIL"));
    Loginfrm->FourDigit = GetConfigValue(QStringLiteral("FOUR-DIGIT"));
    Loginfrm->PassCheck = GetConfigValue(QStringLiteral("PASS-CHECK"));
    Loginfrm->BackupPath = GetConfigValue(QStringLiteral("BACKUP-PATH"));
    Loginfrm->PaperSize = GetConfigValue(QStringLiteral("PAPER_SIZE"));
    Loginfrm->BasedOn = GetConfigValue(QStringLiteral("BASEDON"));
    Loginfrm->DirectSettle = GetConfigValue(QStringLiteral("DIRECTSETTLE"));
    Loginfrm->RateEdit = GetConfigValue(QStringLiteral("RATEEDIT"));
}

bool SetReportPeriod(const QDate &loginDate)
{
    const QString bs = AdToBsDate(loginDate);
    bool ok = false;
    const int day = bs.mid(8, 2).toInt(&ok);
    if (!ok)
        return false;
    FromDate = loginDate.addDays(1 - day);
    ToDate = loginDate;
    CutoffDate = loginDate;
    return true;
}
