#pragma once
// Amounts as the boxes show them, whole numbers, flags, and the numeric edit boxes'
// key filter and normalisation.

#include <QChar>
#include <QString>

class QWidget;

double ParseAmount(const QString &text); // 0 for text that is no number
QString FormatAmount(double value);      // "0.00", or "0." when config FOUR-DIGIT is "YES"
int SafeStrToInt(const QString &text);   // 0 for text that is no whole number
QString SafeIntToStr(int n);
QString BoolToBit(bool b);
int IsTrueByte(int b);
bool BitOf(int n);
int CountCharClass(const QString &s, const QString &nonLetters);
QChar FilterNumericKey(QChar key, const QString &kind, const QString &signedFlag); // QChar(0) swallows the key
void NormalizeNumberEdit(QWidget *edit, const QString &kind);                      // a QLineEdit or QPlainTextEdit
