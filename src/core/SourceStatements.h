#pragma once
// The business-source reports' statements. Every statement covers the session's report
// period (:fromdate and :todate, BindReportPeriod) and the checks of every firm and fiscal
// year.

#include <QString>

// ---- the printed checks charged to a business source, one row per source and payment
// mode (of the guest's stay): sourceid, sourcename, paymode, amount, discount, total,
// scharge, vat and net. The summary names a missing payment mode and source "CASH"; the
// ledger leaves them empty.
QString SourceSummarySql();
QString SourceLedgerSql();

// ---- the checks of one source (:sourceid) with the guest's payment mode, printed ones only
// or all, by date and number.
QString SourceChecksSql(bool printedOnly);

// The sources with printed checks in the period, "Cash" (0) for the checks without one: the
// groups of "Settlement By Source Detail".
QString SourceGroupsSql();
