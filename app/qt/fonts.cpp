#include "app/qt/qt_program.h"
#include "app/qt/widgets.h"
#include "runtime/check.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>

namespace qthost {

// Ume P Gothic matches the design face's widths for every character the game uses; IPA P Gothic comes
// next. A fixed-width or Latin fallback would make lines 10-20 % wider and cut them off.
// First comes Ume P Gothic cut down to the game's characters and built in as "Rinne Gothic": drawing
// from the installed 4 MB file touches nearly all of its pages over a run (its glyphs lie scattered),
// some 3.7 MB of the process; the cut face holds the same outlines, hints and metrics in a few hundred
// kilobytes. The installed faces stay behind it for any character it lacks.
void installGameFonts()
{
    // Handed over where it lies in the program: from a resource path Qt would read the face into memory
    // twice (once to register it, once more for FreeType).
    const QResource face(QStringLiteral(":/fonts/rinne-gothic.ttf"));
    RT_CHECK(face.isValid() && face.compressionAlgorithm() == QResource::NoCompression,
             "the built-in Gothic face is stored uncompressed");
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
    const bool builtIn = QFontDatabase::addApplicationFontFromData(data) >= 0;
    RT_CHECK(builtIn, "the built-in Gothic face does not load");
    const QStringList faces = {QStringLiteral("Rinne Gothic"), QStringLiteral("Ume P Gothic"),
                               QStringLiteral("IPAPGothic")};
    QFont::insertSubstitutions(designFontFamily(), faces);
    // Controls without a font of their own use the application's font: the layouts were designed with
    // the same Gothic face at 9 points for them.
    QApplication::setFont(designFont(rt::Font{}));
    // Resolving the face once here costs nothing extra: the title screen's first paint needs it anyway,
    // and Qt keeps the result.
    const QString resolved = QFontInfo(QApplication::font()).family();
    if (!faces.contains(resolved)) {
        rt::printError("neither Ume P Gothic nor IPAPGothic is installed (got %s); Japanese text will not fit its "
                       "labels (install fonts-horai-umefont)",
                       qPrintable(resolved));
    }
}

} // namespace qthost
