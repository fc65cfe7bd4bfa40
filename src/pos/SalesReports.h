#pragma once
// The sales reports' print routines, over the statements of core/SalesStatements.h.

#include <QString>

// ---- the sales book: the printed checks of the period, settled or not. Mode "Print"
// prints, anything else previews. sourceId > 0 prints only the checks charged to that
// business source, whose name title shows under the heading.
void PrintSalesBook(const QString &mode, int sourceId, const QString &title);

// The stored bill of a check previewed as a copy, as a double-click on a report's row shows it.
void PreviewBillCopy(const QString &invNo);

// ---- the income summary: check lines summed by item category (kind 0), item (1) or item
// group (2), by the date field as IncomeSummarySql counts them. reportType "Income": that
// summary. "Source" and "SourceLedger": the printed checks charged to a business source,
// by pay mode and source, whatever the kind; "Source" is headed "Settlement Summary". Any
// other type raises. Mode as for PrintSalesBook.
void PrintIncomeSummary(const QString &mode, int kind, const QString &reportType, const QString &dateField);
