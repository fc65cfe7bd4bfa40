#pragma once
// Closing the fiscal year: on the first day of the new fiscal year, config PREFIX moves to
// the next year's code and the user is logged out; the next login opens the new year.

#include <QString>

// Whether the session's business date is the first day after its fiscal period, the one
// day the year can be closed on.
bool IsYearCloseDay();
// The code after prefix: digit 1 becomes 2, letter A becomes B; no wrap-around. Empty for
// an empty prefix.
QString NextFiscalPrefix(const QString &prefix);
// Whether table FiscalYr holds the year of prefix; without its row the next login could not
// find the new year's period.
bool FiscalYearExists(const QString &db, const QString &prefix);
// Inside the caller's transaction on db: config PREFIX becomes next, the business date
// the year is closed on is stored unless a later one is, and the session's user is logged
// out (userlist, and the log-out stamp of this login in userlog).
void CloseFiscalYear(const QString &db, const QString &next);
