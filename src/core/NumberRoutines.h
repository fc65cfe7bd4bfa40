#pragma once
// Amounts as the boxes show them, whole numbers and flags.

#include <QString>
#include <optional>

double ParseAmount(const QString &text); // 0 for text that is no number
QString FormatAmount(double value);      // "0.00", or "0." when config FOUR-DIGIT is "YES"
int SafeStrToInt(const QString &text);   // 0 for text that is no whole number
QString SafeIntToStr(int n);
QString BoolToBit(bool b);
int IsTrueByte(int b);
bool BitOf(int n);
int CountCharClass(const QString &s, const QString &nonLetters);
// The number a text holds in plain decimal notation ("12", "-3.50", ".5", blanks around
// it); nothing for an exponent, letters, separators or an empty text. wholeOnly refuses a
// decimal point.
std::optional<double> PlainNumber(const QString &text, bool wholeOnly);
