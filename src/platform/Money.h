#pragma once
// Amounts as the program writes them: halves round away from zero, "." is always the
// decimal point and "," the thousands separator, whatever the machine's locale.

#include <QString>

namespace Money {
double round(double value, int decimals = 2);          // half away from zero
QString fixed(double value, int decimals = 2);         // mask "0.00" (decimals 0: "0.")
QString masked(double value, int decimals = 2);        // mask "###,##0.00": 1,234,567.50
double parse(const QString &text, bool *ok = nullptr); // "." decimal point; blanks trimmed
}
