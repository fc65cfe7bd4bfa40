#pragma once
// An amount of rupees and paisa in English words, as the bill prints it.

#include <QString>

// A number too large to spell throws std::out_of_range with the text the user is shown.
QString AmountInWords(double amount); // "... and Paisa ... Only. "
QString NumberToWords(double x);
QString HundredsToWords(int n, int scale);             // one group of three digits with its scale word
QString DecimalDigitsToWords(const QString &fraction); // " decimal " + one word per digit, or empty
