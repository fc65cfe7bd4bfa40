#pragma once
// The invoice detail's print routines, over the statements of core/InvoiceDetailStatements.h.

#include <QString>

// The printed checks of the period with the gross of each item category.
void PrintInvoiceDetail(const QString &mode); // "Preview" previews, anything else prints

// Previews the check lines of the period: "Invoice Detail" (printed checks), "KOT Detail"
// (all lines) or "Invoice Detail Not Printed".
void InvoiceDetailReport(bool printed, bool allLines);

// Previews "Item Detail Summary", the quantity of each item ordered in the period, under the
// same rule of lines.
void ItemSummaryReport(bool printed, bool allLines);
