/*
 * Keeps the run's one Session in a function-local static: current() hands out a reference to it,
 * and install() copy-assigns a new session over it, so a reference taken earlier sees the new
 * values. The load and select routines each fill their own group of fields from the configuration
 * items, table FiscalYr, the calendar conversions and the firm lookups. They do not depend on one
 * another, because loadFiscalYear reads PREFIX itself, so the login may call them in any order.
 */
#include "core/Session.h"

#include "core/Lookups.h"
#include "platform/Database.h"

#include <QStringList>
#include <stdexcept>

namespace {

Session &installed()
{
    // Built on the first call; install() assigns into this object and never replaces it.
    static Session session;
    return session;
}

double configNumber(const QString &item)
{
    const QString text = GetConfigValue(item);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw std::runtime_error((QStringLiteral("The configuration item ") + item +
                                  QStringLiteral(" is not a number: '") + text + QLatin1Char('\''))
                                     .toStdString());
    return value;
}

} // namespace

Session &Session::current()
{
    return installed();
}

void Session::install(const Session &session)
{
    installed() = session;
}

void Session::loadFiscalYear()
{
    fiscalPrefix = GetConfigValue(QStringLiteral("PREFIX"));
    Query q;
    q.add(QStringLiteral("select * from FiscalYr ORDER BY STARTDATE"));
    q.open();
    // With no fiscal year row, the end is set one day before the start, so the period holds no
    // day.
    if (q.eof()) {
        firstFiscalStart = fiscalStart = BsToAdDate(QString());
        fiscalEnd = fiscalStart.addDays(-1);
        return;
    }
    // Read the rows first: the lookups below run on the same connection.
    QStringList starts, prefixes;
    // Every row is read before any BsToAdDate call, so no other statement runs on the connection
    // while this result is still open.
    for (; !q.eof(); q.next()) {
        starts << q.str(QStringLiteral("StartDate"));
        prefixes << q.str(QStringLiteral("prefix"));
    }
    firstFiscalStart = BsToAdDate(starts.first());
    qsizetype year = prefixes.indexOf(fiscalPrefix); // exact match, case counts
    // An unknown prefix falls back to the earliest year, because the rows are ordered by
    // STARTDATE.
    if (year < 0)
        year = 0;
    fiscalStart = BsToAdDate(starts[year]);
    // The end is the day before the next year's start. For example, with three years whose prefix
    // matches the second, the start is the second start and the end is the day before the third
    // start.
    const qsizetype following = year + 1 < starts.size() ? year + 1 : year;
    fiscalEnd = BsToAdDate(starts[following]).addDays(-1);
}

void Session::loadTaxPercents()
{
    // Both items are parsed into locals before either field is assigned.
    const double vat = configNumber(QStringLiteral("VAT"));
    const double serviceCharge = configNumber(QStringLiteral("SERVICECHARGE"));
    vatPercent = vat;
    serviceChargePercent = serviceCharge;
}

void Session::loadConfiguration()
{
    companyAddress = GetConfigValue(QStringLiteral("ADDRESS"));
    companyPhone = GetConfigValue(QStringLiteral("TELEPHONE1"));
    website = GetConfigValue(QStringLiteral("WEBSITE"));
    email = GetConfigValue(QStringLiteral("EMAIL"));
    config.fourDigit = GetConfigValue(QStringLiteral("FOUR-DIGIT"));
    config.passCheck = GetConfigValue(QStringLiteral("PASS-CHECK"));
    backupPath = GetConfigValue(QStringLiteral("BACKUP-PATH"));
    config.paperSize = GetConfigValue(QStringLiteral("PAPER_SIZE"));
    config.basedOn = GetConfigValue(QStringLiteral("BASEDON"));
    config.directSettle = GetConfigValue(QStringLiteral("DIRECTSETTLE"));
    config.rateEdit = GetConfigValue(QStringLiteral("RATEEDIT"));
}

bool Session::setReportPeriod(const QDate &businessDate)
{
    const QString bs = AdToBsDate(businessDate);
    bool ok = false;
    // The two characters from position 8 of the BS text are taken as the day of the month. For
    // example, day 5 puts fromDate four days before the business date, and text that is not a
    // number returns false before any field changes.
    const int day = bs.mid(8, 2).toInt(&ok);
    if (!ok)
        return false;
    fromDate = businessDate.addDays(1 - day);
    toDate = businessDate;
    cutoffDate = businessDate;
    return true;
}

void Session::selectFirm(int firm)
{
    currentFirm = firm;
    firmName = LookupFirmName(firm);
    firmType = LookupFirmType(firm);
}
