#pragma once
// The sales reports' statements. Every statement over a period covers the session's report
// period (:fromdate and :todate, BindReportPeriod) and the checks of every firm and fiscal
// year; no text of a box is pasted into them.

#include <QString>

class SqlDialect;

// ---- the sales book: the printed checks of the period, settled or not
// condition (" and ...") narrows the checks further; the grid adds the settled flag.
QString SalesBookSql(const QString &condition, bool withSettled);

// ---- the income summary: check lines summed by item category (kind 0), item (1) or item
// group (2). dateField "orddate" counts the lines of printed checks by their bill date,
// "kot_date" every line, printed or not, by its KOT date; any other field raises.
QString IncomeSummarySql(int kind, const QString &dateField);
// The printed checks of the period charged to a business source, summed by the pay mode of
// the guest's stay and the source, in the dialect's null function.
QString SourceIncomeSql(const SqlDialect &dialect);

// ---- the cash receipts of the period with the user who took each, by date and number.
QString CashReceiptsSql();

// ---- the guest trail: settled checks charged to a room, with no business source, of a
// guest whose stay is still open, dated up to the session's cut-off day; by date and number.
QString GuestTrailSql();
