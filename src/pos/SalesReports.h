#pragma once
// The sales reports' statements and print routines. Every statement covers the session's
// report period (:fromdate and :todate, BindReportPeriod) and the checks of every firm and
// fiscal year; no text of a box is pasted into them.

#include <QString>

// ---- the sales book: the printed checks of the period, settled or not
// condition (" and ...") narrows the checks further; the grid adds the settled flag.
QString SalesBookSql(const QString &condition, bool withSettled);
// Mode "Print" prints, anything else previews. sourceId > 0 prints only the checks charged to
// that business source, whose name title shows under the heading.
void PrintSalesBook(const QString &mode, int sourceId, const QString &title);

// The stored bill of a check previewed as a copy, as a double-click on a report's row shows it.
void PreviewBillCopy(const QString &invNo);

// Sets the check's amount, discount, service charge and VAT to 0 and removes its lines, inside
// the caller's transaction; its number, flags and receipts stay.
void CancelInvoice(const QString &invNo);

// ---- the income summary: check lines summed by item category (kind 0), item (1) or item
// group (2). dateField "orddate" counts the lines of printed checks by their bill date,
// "kot_date" every line, printed or not, by its KOT date; any other field raises.
QString IncomeSummarySql(int kind, const QString &dateField);
// reportType "Income": the summary above. "Source" and "SourceLedger": the printed checks
// charged to a business source, by pay mode and source, whatever the kind; "Source" is
// headed "Settlement Summary". Any other type raises. Mode as for PrintSalesBook.
void PrintIncomeSummary(const QString &mode, int kind, const QString &reportType, const QString &dateField);
