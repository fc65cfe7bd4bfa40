#pragma once
// The sales reports' statements and print routines. Every statement covers the session's
// report period (:fromdate and :todate, BindReportPeriod) and the checks of every firm and
// fiscal year; no text of a box is pasted into them.

#include <QString>

// ---- the sales book: the printed checks of the period, settled or not
// condition (" and ...") narrows the checks further; the grid adds the settled flag.
QString SalesBookSql(const QString &condition, bool withSettled);
QString SalesBookTotalsSql(const QString &condition);
// Mode "Print" prints, anything else previews. sourceId > 0 prints only the checks charged to
// that business source, whose name title shows under the heading.
void PrintSalesBook(const QString &mode, int sourceId, const QString &title);

// Sets the check's amount, discount, service charge and VAT to 0 and removes its lines, inside
// the caller's transaction; its number, flags and receipts stay.
void CancelInvoice(const QString &invNo);
