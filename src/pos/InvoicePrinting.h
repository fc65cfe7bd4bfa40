#pragma once
// The bill of a saved check, previewed or printed in the layout the user's paper size
// asks for: the small bill on the narrow roll for "SMALL", the full bill otherwise. Every
// figure comes from the stored header and lines, so a bill printed again later is the same.

#include <QString>

// mode "Preview" shows the preview window, anything else prints; original "YES" titles the
// bill as the original ("TAX INVOICE" on the full bill, "INVOICE" on the small one), any
// other value as "INVOICE COPY". A number that no check carries prints nothing. Database
// and printer errors pass to the caller.
void PrintInvoice(const QString &invNo, const QString &mode, const QString &address, const QString &original);
