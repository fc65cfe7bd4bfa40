/*
 * Converts between the text of amount boxes and numbers, rounding to the session's decimals. It
 * also offers forgiving integer and flag conversions that return 0 or false instead of failing.
 */
#include "core/NumberRoutines.h"

#include "core/Session.h"
#include "platform/Money.h"

#include <QRegularExpression>
#include <cmath>

namespace {

int amountDecimals()
{
    return Session::current().fourDigitAmounts() ? 0 : 2;
}

} // namespace

double ParseAmount(const QString &text)
{
    bool ok = false;
    const double value = Money::parse(text, &ok);
    // Unparsable text and infinities or NaN become 0 rather than flowing into totals.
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
    // Blanks are trimmed first: " 12 " gives 12, while "12a" gives 0.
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
    const bool countOthers = nonLetters == QLatin1String("YES");
    int count = 0;
    // The text is uppercased first, so "ab1" holds 2 letters; with nonLetters exactly "YES" the
    // function counts the 1 other character instead.
    for (const QChar c : s.toUpper()) {
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (letter != countOthers)
            ++count;
    }
    return count;
}

std::optional<double> PlainNumber(const QString &text, bool wholeOnly)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = text.trimmed();
    // Both patterns reject exponents, so "1e5" gives nothing, while "5." passes the decimal
    // pattern.
    if (!(wholeOnly ? whole : decimal).match(trimmed).hasMatch())
        return std::nullopt;
    return Money::parse(trimmed);
}
