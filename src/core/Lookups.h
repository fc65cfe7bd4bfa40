#pragma once
// The single-value lookups every form uses: the two calendars, the configuration table,
// the firms and the fiscal-period checks. Each runs one statement on the main connection
// and keeps nothing: a lookup always sees what is stored now.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The first column of the first row of a statement with one parameter; null without a row.
QVariant LookupOne(const QString &sql, const QString &param, const QVariant &value);

// The zero date-time of the lookups: what BsToAdDate gives for a BS date without a row.
QDate ZeroDate();

// ---- the calendars, through table calendar and NepaliMonth; never by arithmetic
QString AdToBsDate(const QDate &ad);
QString AdToBsDate(const QDateTime &ad); // a time part finds no row: empty text
QDate BsToAdDate(const QString &bs);     // ZeroDate() for a BS date without a row
bool IsValidBsDate(const QString &bs);
QString BsMonthName(const QDate &ad);
QDate DateOnly(const QDateTime &d);

// ---- configuration and firms
QString GetConfigValue(const QString &item);  // exactly as stored, blanks included; "" without a row
QString ConfigItemValue(const QString &item); // trimmed
QString LookupFirmName(int firm);
QString LookupFirmType(int firm);
QString GetFirmName(int firm);
QString GetFirmType(int firm);
QString GetFirmRegNo(int firm);
QString FirmShortName(int firm);
bool FirmActive(int firm);

// ---- the fiscal period of the session, from its first midnight to its last
bool InFiscalPeriod(const QDateTime &d);
