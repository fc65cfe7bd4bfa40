#pragma once
// The invoice detail's statements. Every statement covers the session's report period
// (:fromdate and :todate, BindReportPeriod) and the checks of every firm and fiscal year.
// They read the stored checks directly: no scratch table is built, so any number of users
// and workstations can run them at once.

#include <QString>

// ---- the printed checks of the period with the gross (qty x rate) of each item category
// in the columns food, beverage, tobacco, laundry, telephone and other, then amount,
// discount, total (amount - discount), scharge, vat and net of the stored check. A line
// whose item has no category counts in no column, so the amount may exceed their sum. By
// date and number.
QString InvoiceDetailSql();

// ---- the check lines of the period in date, check, KOT and line order; firstdate (in the
// period's calendar) and firstinvno carry the check's date and number on its first line
// only. With allLines false only lines of checks whose printed flag is :printed.
QString LineDetailSql(bool allLines);

// ---- the quantity of each item ordered in the period, under the same rule of lines.
QString ItemSummarySql(bool allLines);
