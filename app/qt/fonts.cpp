#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <cstdio>

namespace qthost {

// Ume P Gothic matches the design face's widths for every character the game uses; IPA P Gothic comes
// next. A fixed-width or Latin fallback would make lines 10-20 % wider and cut them off.
void installGameFonts()
{
    const QStringList candidates = {QStringLiteral("Ume P Gothic"), QStringLiteral("IPAPGothic")};
    QStringList available;
    // Asking for the two families only: listing every family would populate the whole font database,
    // which costs start-up time on a machine with large CJK collections.
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family))
            available << family;
    }
    if (available.isEmpty()) {
        std::fprintf(stderr, "rinne-rescue: neither Ume P Gothic nor IPAPGothic is installed; "
                             "Japanese text will not fit its labels (install fonts-horai-umefont)\n");
        available = candidates;
    }
    QFont::insertSubstitutions(designFontFamily(), available);
    // Controls without a font of their own use the platform's default user-interface font, which on
    // the original platform was the same Gothic face at 9 points.
    QApplication::setFont(designFont(9));
}

} // namespace qthost
