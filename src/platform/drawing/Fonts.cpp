#include "platform/drawing/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>

namespace Fonts {

QFont withFallback(QFont font)
{
    // The face the font resolves to now, not its family name: a generic name such as
    // "Sans Serif" is matched only on its own, so in a list it would give way to the
    // Devanagari face, whose Latin letters would then set every text of the program.
    QStringList families = {QFontInfo(font).family()};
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
