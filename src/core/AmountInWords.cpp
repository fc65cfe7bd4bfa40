/*
 * Spells numbers in English words. NumberToWords writes a double as plain digits through
 * plainDecimalText, spells the integer part in groups of three from the right with
 * HundredsToWords, and spells the fraction digit by digit with DecimalDigitsToWords. AmountInWords
 * rounds to two places with Money::fixed and spells rupees and paisa separately. The word tables
 * carry their own trailing spaces, so pieces are simply concatenated and trimmed at the end.
 */
#include "core/AmountInWords.h"

#include "platform/Money.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace {

// Index 0 is empty so a zero unit adds no word; the table is indexed by the digit itself.
const QStringList &unitWords()
{
    static const QStringList words{QString(),
                                   QStringLiteral("one "),
                                   QStringLiteral("two "),
                                   QStringLiteral("three "),
                                   QStringLiteral("four "),
                                   QStringLiteral("five "),
                                   QStringLiteral("six "),
                                   QStringLiteral("seven "),
                                   QStringLiteral("eight "),
                                   QStringLiteral("nine ")};
    return words;
}

const QStringList &teenWords()
{
    static const QStringList words{QStringLiteral("ten "),      QStringLiteral("eleven "),
                                   QStringLiteral("twelve "),   QStringLiteral("thirteen "),
                                   QStringLiteral("fourteen "), QStringLiteral("fifteen "),
                                   QStringLiteral("sixteen "),  QStringLiteral("seventeen "),
                                   QStringLiteral("eighteen "), QStringLiteral("nineteen ")};
    return words;
}

const QStringList &tensWords()
{
    // Two empty entries let the table be indexed by the tens digit directly; 10 to 19 use
    // teenWords instead.
    static const QStringList words{QString(),
                                   QString(),
                                   QStringLiteral("twenty"),
                                   QStringLiteral("thirty"),
                                   QStringLiteral("forty"),
                                   QStringLiteral("fifty"),
                                   QStringLiteral("sixty"),
                                   QStringLiteral("seventy"),
                                   QStringLiteral("eighty"),
                                   QStringLiteral("ninety")};
    return words;
}

const QStringList &scaleWords()
{
    // Indexed by the group counted from the right: group 0 has no scale word, group 5 is
    // quadrillion.
    static const QStringList words{QString(),
                                   QStringLiteral("thousand "),
                                   QStringLiteral("million "),
                                   QStringLiteral("billion "),
                                   QStringLiteral("trillion "),
                                   QStringLiteral("quadrillion ")};
    return words;
}

// The six groups of three digits the scale words reach.
constexpr int maxIntegerDigits = 18;

// X with at most 15 significant digits, always in plain digits (never exponent notation),
// so that large amounts still split into groups of three digits.
QString plainDecimalText(double x)
{
    // 15 significant digits in exponent form give the digits and the power of ten, from which the
    // plain text is rebuilt.
    const QString e = QString::number(std::fabs(x), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const int exponent = e.mid(ePos + 1).toInt();
    QString digits = e.left(ePos).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString text;
    // 0.05 gives digits 5 with exponent -2, so one zero follows the point: 0.05.
    if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        // 1234.5 gives digits 12345 with exponent 3: four digits before the point, 1234.5.
        text = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    }
    if (text == QLatin1String("0"))
        return std::signbit(x) ? QStringLiteral("-0") : text;
    return std::signbit(x) ? QLatin1Char('-') + text : text;
}

} // namespace

QString HundredsToWords(int n, int scale)
{
    if (n < 1)
        return QString();
    QString words;
    // 305 gives three hundred and, then five; 300 reaches the last branch below, which drops the
    // trailing and.
    if (n > 99) {
        words = unitWords().value(n / 100) + QStringLiteral("hundred and ");
        n %= 100;
    }
    if (n >= 1 && n <= 9) {
        words += unitWords()[n];
    } else if (n >= 10 && n <= 19) {
        words += teenWords()[n - 10];
    } else if (n >= 20) {
        words += tensWords()[n / 10];
        // 21 gives twenty-one, 20 gives twenty with a space, since the tens words carry no
        // trailing space.
        words += n % 10 ? QLatin1Char('-') + unitWords()[n % 10] : QStringLiteral(" ");
    } else {
        words.chop(4); // the hundreds stood alone: no "and "
    }
    // A scale outside 0 to 5 gets no scale word, as value returns an empty string out of range.
    return words + scaleWords().value(scale);
}

QString DecimalDigitsToWords(const QString &fraction)
{
    // At most 17 digits are read and trailing zeros dropped; 05 gives decimal zero five, and
    // characters other than digits are skipped.
    QString digits = fraction.left(17);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString words;
    for (const QChar c : std::as_const(digits)) {
        if (c == QLatin1Char('0'))
            words += QStringLiteral("zero ");
        else if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            words += unitWords()[c.digitValue()];
    }
    words = words.trimmed();
    return words.isEmpty() ? QString() : QStringLiteral(" decimal ") + words;
}

QString NumberToWords(double x)
{
    // Infinite and NaN give empty text and throw out_of_range below, as does an integer part
    // longer than 18 digits.
    QString text = std::isfinite(x) ? plainDecimalText(x) : QString();
    const bool negative = text.contains(QLatin1Char('-'));
    if (negative)
        text = text.section(QLatin1Char('-'), 1);
    text = text.trimmed();
    const QString integerDigits = text.section(QLatin1Char('.'), 0, 0);
    const QString fractionDigits = text.section(QLatin1Char('.'), 1, 1);
    if (text.isEmpty() || integerDigits.size() > maxIntegerDigits) {
        throw std::out_of_range("Sorry this is too large ! larger than the budget of the whole world !!");
    }

    QString words;
    int group = 0;
    // 1234567 splits into 567, 234 and 1 as groups 0, 1 and 2, each prepended, giving one million
    // two hundred and thirty-four thousand five hundred and sixty-seven. An all-zero group such as
    // the 000s of 1000000 adds nothing.
    for (qsizetype end = integerDigits.size(); end > 0; end -= 3, ++group) {
        const qsizetype start = qMax<qsizetype>(0, end - 3);
        words = HundredsToWords(integerDigits.mid(start, end - start).toInt(), group) + words;
    }
    const QString result = words.trimmed() + DecimalDigitsToWords(fractionDigits);
    return negative ? QStringLiteral("minus ") + result : result;
}

QString AmountInWords(double amount)
{
    // The digits after the point are read as a whole number of paisa: 12.05 gives twelve and Paisa
    // five Only.
    const QString text = Money::fixed(amount, 2);
    const QString rupees = text.section(QLatin1Char('.'), 0, 0);
    const int paisa = text.section(QLatin1Char('.'), 1, 1).toInt();
    const QString rupeeWords = NumberToWords(rupees.toDouble());
    if (paisa > 0)
        return rupeeWords + QStringLiteral(" and Paisa ") + NumberToWords(paisa) + QStringLiteral(" Only. ");
    return rupeeWords + QStringLiteral(" Only. ");
}
