#pragma once
// Unit inwordsu: an amount of rupees and paisa in English words for the bill, and the
// one-byte XOR scrambler of stored passwords.

#include <QString>
#include <QtGlobal>

QString AmountInWords(double Amount);                // "... and Paisa ... Only. "
QString NumberToWords(double X);                     // refuses numbers too large to spell
QString HundredsToWords(int N, int Scale);           // one group of three digits with its scale word
QString DecimalDigitsToWords(const QString &Digits); // " decimal " + one word per digit, or empty

// Every character's code XORed with Key; applying it twice with the same key gives the text back.
QString XorString(const QString &S, quint8 Key);
QString XorStringFwd(const QString &S, quint8 Key);
