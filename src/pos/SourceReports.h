#pragma once
// "Settlement By Source Detail" printed over the statements of core/SourceStatements.h.

#include <QString>

// Every source's printed checks of the period with their subtotal, the checks without a
// source as "Cash", and the total of all. Mode "Print" prints, anything else previews;
// title stands under the heading.
void PrintSourceSalesBook(const QString &mode, const QString &title);
