/*
 * Converts between box text and numbers. Amounts parse and format through Money with two decimals,
 * or none when the session's fourDigit is "YES", read again on every call. Whole numbers and flags
 * turn bad input into 0, and the key filter and normalisation act on numeric edit boxes by kind.
 */
#include "frame/NumberRoutines.h"

#include "frame/Session.h"
#include "platform/Money.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

namespace {

int amountDecimals()
{
    return Session::current().fourDigit == QLatin1String("YES") ? 0 : 2;
}

} // namespace

double ParseAmount(const QString &text)
{
    bool ok = false;
    const double value = Money::parse(text, &ok);
    // Text that is no number, and infinity or NaN, both become 0.
    if (!ok || !std::isfinite(value))
        return 0;
    return Money::round(value, amountDecimals());
}

QString FormatAmount(double value)
{
    return Money::fixed(value, amountDecimals());
}

int SafeStrToInt(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12; an overflowing text fails toInt and
    // gives 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString SafeIntToStr(int n)
{
    return QString::number(n);
}

QString BoolToBit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

int IsTrueByte(int b)
{
    return b == 1 ? 1 : 0;
}

bool BitOf(int n)
{
    return n == 1;
}

int CountCharClass(const QString &s, const QString &nonLetters)
{
    // With "YES", everything outside A to Z is counted; otherwise letters are counted. Because of
    // the toUpper, "abc1" gives 3 letters or 1 other.
    const bool countOthers = nonLetters == QLatin1String("YES");
    int count = 0;
    for (const QChar c : s.toUpper()) {
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (letter != countOthers)
            ++count;
    }
    return count;
}

QChar FilterNumericKey(QChar key, const QString &kind, const QString &signedFlag)
{
    const bool integer = kind == QLatin1String("Integer");
    const bool real = kind == QLatin1String("Double");
    const bool sign = signedFlag == QLatin1String("YES");
    // A kind other than "Integer" or "Double", or a signed flag other than "YES" or "NO", passes
    // every key unchanged.
    if ((!integer && !real) || (!sign && signedFlag != QLatin1String("NO")))
        return key;
    // 38 and 40 stand for the arrow keys' codes and pass as well ("&" and "(").
    static const QString alwaysKept = QStringLiteral("\b\t\r&(0123456789");
    if (alwaysKept.contains(key) || (sign && key == QLatin1Char('-')) || (real && key == QLatin1Char('.')))
        return key;
    return QChar(0);
}

void NormalizeNumberEdit(QWidget *edit, const QString &kind)
{
    auto *line = qobject_cast<QLineEdit *>(edit);
    auto *memo = qobject_cast<QPlainTextEdit *>(edit);
    if (!line && !memo)
        return;
    const QString text = line ? line->text() : memo->toPlainText();
    // Any kind but exactly "Double" is treated as whole, and text that is no whole number becomes
    // "0".
    const QString normal =
        kind == QLatin1String("Double") ? FormatAmount(ParseAmount(text)) : SafeIntToStr(SafeStrToInt(text));
    if (line)
        line->setText(normal);
    else
        memo->setPlainText(normal);
}
