/*
 * Answers single-value questions from the database. Each public function builds one parameterised
 * select and runs it through LookupOne. It then turns the first column of the first row into text,
 * a date or a flag, giving empty text, ZeroDate() or false when no row matches. The calendar
 * conversions go only through table calendar and the firm questions through table firms, while
 * InFiscalPeriod reads the current Session and not the database.
 */
#include "core/Lookups.h"

#include "core/Session.h"
#include "platform/Database.h"

namespace {

// A null value, as LookupOne returns without a row, becomes empty text, so callers test isEmpty
// rather than null.
QString text(const QVariant &v)
{
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

QDateTime midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QVariant LookupOne(const QString &sql, const QString &param, const QVariant &value)
{
    Query q;
    q.add(sql);
    q.bindValue(param, value);
    q.open();
    // Only column 0 of the first row is read; further rows are ignored, and no row at all gives a
    // null QVariant.
    return q.eof() ? QVariant() : q.value(0);
}

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

// ---------------------------------------------------------------- the calendars

QString AdToBsDate(const QDate &ad)
{
    // The date is widened to its midnight so the QDateTime overload looks it up with no time part.
    return AdToBsDate(midnight(ad));
}

QString AdToBsDate(const QDateTime &ad)
{
    return text(LookupOne(QStringLiteral("select bs_date from calendar where ad_date=:ad_date"),
                          QStringLiteral("ad_date"), ad));
}

QDate BsToAdDate(const QString &bs)
{
    const QVariant v =
        LookupOne(QStringLiteral("select ad_date from calendar where bs_date=:bs_date"), QStringLiteral("bs_date"), bs);
    // A null result (no row) and a text that DbDate::fromText cannot turn into a valid date-time
    // both end in ZeroDate().
    const QDateTime dt = v.isNull() ? QDateTime() : DbDate::fromText(v.toString());
    return dt.isValid() ? dt.date() : ZeroDate();
}

bool IsValidBsDate(const QString &bs)
{
    return !text(LookupOne(QStringLiteral("select bs_date from calendar where BS_date=:BS_date"),
                           QStringLiteral("BS_date"), bs))
                .isEmpty();
}

QString BsMonthName(const QDate &ad)
{
    // The characters at index 5 and 6 of the BS date text are the month key; for a text laid out
    // as YYYY-MM-DD they are the MM part, and with no calendar row the key is empty.
    const QString month = AdToBsDate(ad).mid(5, 2);
    return text(LookupOne(QStringLiteral("select MonthName from NepaliMonth where serial=:serial"),
                          QStringLiteral("serial"), month));
}

QDate DateOnly(const QDateTime &d)
{
    return d.date();
}

// ---------------------------------------------------------------- configuration and firms

QString GetConfigValue(const QString &item)
{
    return text(LookupOne(QStringLiteral("select value from config where item=:item"), QStringLiteral("item"), item));
}

QString ConfigItemValue(const QString &item)
{
    return GetConfigValue(item).trimmed();
}

QString LookupFirmName(int firm)
{
    return text(
        LookupOne(QStringLiteral("select firmname from firms where firm=:nfirm"), QStringLiteral("nfirm"), firm));
}

QString LookupFirmType(int firm)
{
    return text(
        LookupOne(QStringLiteral("select firmtype from firms where firm=:nfirm"), QStringLiteral("nfirm"), firm));
}

QString GetFirmName(int firm)
{
    return LookupFirmName(firm);
}

QString GetFirmType(int firm)
{
    return LookupFirmType(firm);
}

QString GetFirmRegNo(int firm)
{
    return text(LookupOne(QStringLiteral("select RegNo from firms where firm=:nfirm"), QStringLiteral("nfirm"), firm));
}

QString FirmShortName(int firm)
{
    return text(
        LookupOne(QStringLiteral("select shortfirm from firms where firm=:nfirm"), QStringLiteral("nfirm"), firm));
}

bool FirmActive(int firm)
{
    // A missing row gives a null QVariant, whose toLongLong is 0, so an unknown firm counts as
    // inactive.
    return LookupOne(QStringLiteral("select active from firms where firm=:firm "), QStringLiteral("firm"), firm)
               .toLongLong() != 0;
}

// ---------------------------------------------------------------- the fiscal period

bool InFiscalPeriod(const QDateTime &d)
{
    const Session &session = Session::current();
    // Both ends are midnights, so the last day counts only at its first instant: 10:00 on
    // fiscalEnd lies after midnight(fiscalEnd) and gives false.
    return midnight(session.fiscalStart) <= d && d <= midnight(session.fiscalEnd);
}
