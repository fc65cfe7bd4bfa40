#pragma once
// The program's type faces. Many guests' names are written in Devanagari, which the Latin
// face lacks: every font the program sets names a Devanagari face after its own, so the
// screens, the previews and the printouts show such a name as it was typed. The face comes
// from the Debian package fonts-lohit-deva, which scripts/setup.sh installs.

#include <QFont>

namespace Fonts {
inline constexpr const char *Devanagari = "Lohit Devanagari";

QFont withFallback(QFont font); // the font's own family, then the Devanagari face
void installApplicationFont();  // every window's font, with the fallback
} // namespace Fonts
