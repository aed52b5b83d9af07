#pragma once
// The host's decoded pictures: each decoded on first use and kept while the host wants it, and those
// wanted but not yet decoded decoded ahead, one per pass of the event loop, once asked to.

#include "runtime/language.h"
#include "runtime/picture.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSet>

namespace qthost {

class PictureCache : public QObject {
public:
    // Checks that every picture is built in, so that a packaging fault stops the program at once
    // rather than showing a blank later.
    PictureCache();

    QPixmap pixmap(rt::Picture picture);
    // Lets go of every picture but `wanted`, and (once decoding ahead) decodes the missing ones of it.
    void keepOnly(const QSet<rt::Picture>& wanted);
    void decodeAhead() { m_decodingAhead = true; }
    // Pictures with words are drawn again for each language; the game's language picks which is shown.
    void setLanguage(const rt::Language& language);

private:
    void decodeNext();

    QHash<rt::Picture, QPixmap> m_pixmaps;
    QList<rt::Picture> m_toDecode;
    bool m_decodingAhead = false;
    const rt::Language* m_language = &rt::japanese();
};

// A picture as drawn on a screen with `devicePixelRatio` device pixels per pixel: above 1, its 2x
// rendering, so that it stays sharp instead of being enlarged; its size in pixels is the same either way.
QPixmap loadPicture(rt::Picture picture, qreal devicePixelRatio, const rt::Language& language = rt::japanese());

} // namespace qthost
