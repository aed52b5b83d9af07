#pragma once
// The letters of one face as the story types them: each laid out once, on its own, then placed wherever
// it is typed. The game's face has no kerning and no contextual forms, so a letter looks the same
// whatever comes before or after it, and laying it out again each time it is typed would only repeat
// the shaping.

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <unordered_map>

namespace qthost {

class TypedLetters {
public:
    struct Letter {
        QList<QGlyphRun> glyphs; // with the pen at 0, on a label's first line
        qreal advance = 0;       // trailing spaces count: the next letter goes after them
        QRectF box;              // its line's natural rectangle, where the ink lies but for overhangs
    };

    explicit TypedLetters(const QFont& font);
    const Letter& letter(char32_t codePoint);

private:
    QFont m_font;
    qreal m_leading;
    std::unordered_map<char32_t, Letter> m_letters;
};

} // namespace qthost
