#include "app/qt/typed_letters.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <utility>

namespace qthost {

TypedLetters::TypedLetters(const QFont& font) : m_font(font), m_leading(QFontMetricsF(font).leading()) {}

const TypedLetters::Letter& TypedLetters::letter(char32_t codePoint)
{
    auto found = m_letters.find(codePoint);
    if (found != m_letters.end())
        return found->second;
    // Laid out as the label lays out a line: after the font's leading, left to right.
    QTextLayout layout(QString::fromUcs4(&codePoint, 1), m_font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000); // no wrapping: any width that holds a letter
    line.setPosition(QPointF(0, m_leading));
    layout.endLayout();
    Letter laidOut{layout.glyphRuns(), line.horizontalAdvance(), line.naturalTextRect()};
    return m_letters.emplace(codePoint, std::move(laidOut)).first->second;
}

} // namespace qthost
