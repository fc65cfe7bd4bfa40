#include "platform/drawing/Fonts.h"

#include <QGuiApplication>

namespace Fonts {

QFont withFallback(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    families.removeAll(QLatin1String(Devanagari));
    families << QLatin1String(Devanagari);
    font.setFamilies(families);
    return font;
}

void installApplicationFont()
{
    QGuiApplication::setFont(withFallback(QGuiApplication::font()));
}

} // namespace Fonts
