#pragma once
// An amount of rupees and paisa in English words, as the bill prints it.

#include <QString>

QString AmountInWords(double amount);                  // "... and Paisa ... Only. "
QString NumberToWords(double x);                       // refuses numbers too large to spell
QString HundredsToWords(int n, int scale);             // one group of three digits with its scale word
QString DecimalDigitsToWords(const QString &fraction); // " decimal " + one word per digit, or empty
