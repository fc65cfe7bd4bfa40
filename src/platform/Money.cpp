#include "platform/Money.h"

#include <cmath>

namespace Money {

double round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double x = std::fabs(value) * scale;
    // Through a six-decimal text first, so 1.005 (stored as 1.00499999...) rounds as written.
    // A value within a ten-millionth of a whole number reads back as that number, so the
    // amounts that are whole cents already (most of those a report shows) skip the text.
    const double whole = std::nearbyint(x);
    const double scaled = std::fabs(x - whole) < 1e-7 ? whole : QString::number(x, 'f', 6).toDouble();
    const double r = std::round(scaled) / scale;
    return value < 0 ? -r : r;
}

QString fixed(double value, int decimals)
{
    const double r = round(value, decimals);
    return QString::number(r == 0 ? 0.0 : r, 'f', decimals);
}

QString masked(double value, int decimals)
{
    QString text = fixed(value, decimals);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    qsizetype end = point < 0 ? text.size() : point;
    for (qsizetype i = end - 3; i > 0; i -= 3)
        text.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + text : text;
}

double parse(const QString &text, bool *ok)
{
    bool good = false;
    const double v = text.trimmed().toDouble(&good); // QString::toDouble always reads "." as the point
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

} // namespace Money
