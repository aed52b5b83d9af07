#include "app/qt/widgets.h"

#include "app/qt/qt_host.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <iterator>

namespace qthost {

LabelWidget::LabelWidget(GameWindow& window, rt::Label& label)
    : QWidget(&window), m_window(window), m_label(label), m_router(window, &label)
{
    sync();
}

Qt::Alignment LabelWidget::alignment() const
{
    return Qt::AlignTop | (m_label.alignment() == rt::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

void LabelWidget::sync()
{
    const QRect geometry = pixelRect(m_label.rect());
    const bool moved = geometry != this->geometry();
    setGeometry(geometry);
    const bool refont = !m_appliedFont || *m_appliedFont != m_label.font();
    if (refont) {
        m_appliedFont = m_label.font();
        setFont(m_label.font().isDefault() ? QApplication::font() : designFont(m_label.font()));
        const QFontMetricsF metrics(font());
        m_leading = metrics.leading();
        m_overhang = static_cast<int>(std::ceil(metrics.height() / 2));
        m_bandBottom = static_cast<int>(std::ceil(metrics.leading() + metrics.height() + m_overhang / 2.0));
        m_letters = &m_window.typedLetters(font());
    }
    setAutoFillBackground(m_label.isOpaque());
    setColour(*this, QPalette::Window, m_label.backColor());
    setColour(*this, QPalette::WindowText, m_label.foreColor() ? m_label.foreColor() : rt::Colour(rt::Rgb{0, 0, 0}));
    if (moved || refont) {
        m_caption = m_label.caption();
        m_text = QString::fromStdString(m_caption);
        layOutAll();
        update();
    } else {
        showCaption();
    }
    setVisible(m_label.visible());
}

void LabelWidget::showCaption()
{
    const std::string& caption = m_label.caption();
    if (caption == m_caption)
        return;
    const bool grows = m_penX >= 0 && caption.size() > m_caption.size() && caption.compare(0, m_caption.size(), m_caption) == 0;
    const QString added = QString::fromStdString(caption.substr(grows ? m_caption.size() : 0));
    m_caption = caption;
    if (grows && typeOnto(added))
        return;
    m_text = grows ? m_text + added : added;
    layOutAll();
    update();
}

// The added letters placed after the line's last one, if they fit on it; repaints just their band (the
// line's height, so that the next label down is not touched). A letter costs placing a letter laid out
// before, not laying out its whole line.
bool LabelWidget::typeOnto(const QString& added)
{
    if (added.contains(QLatin1Char('\n')))
        return false;
    std::vector<Run> runs;
    qreal pen = m_penX;
    for (char32_t codePoint : added.toUcs4()) {
        const TypedLetters::Letter& letter = m_letters->letter(codePoint);
        runs.push_back(Run{nullptr, letter.glyphs, QPointF(pen, 0), inkAround(letter.box.translated(pen, 0))});
        pen += letter.advance;
    }
    if (pen + m_overhang > width())
        return false;
    m_text += added;
    std::move(runs.begin(), runs.end(), std::back_inserter(m_runs));
    const int left = static_cast<int>(std::floor(m_penX - m_overhang));
    const int right = static_cast<int>(std::ceil(pen + m_overhang));
    m_penX = pen;
    m_window.host().repaintAfterTick(*this, QRect(left, 0, right - left, std::min(height(), m_bandBottom)));
    return true;
}

void LabelWidget::layOutAll()
{
    m_runs.clear();
    const bool left = m_label.alignment() == rt::Alignment::Left;
    m_penX = left && m_text.isEmpty() ? 0 : -1;
    if (m_text.isEmpty())
        return;
    Run run = layOut(m_text);
    if (left && run.layout->lineCount() == 1 && !m_text.contains(QLatin1Char('\n'))) {
        const qreal advance = run.layout->lineAt(0).horizontalAdvance();
        if (advance + m_overhang <= width())
            m_penX = advance;
    }
    m_runs.push_back(std::move(run));
}

// Laid out as QPainter::drawText lays out word-wrapped text for QLabel: lines the label's width, each
// after the font's leading, aligned within the label.
LabelWidget::Run LabelWidget::layOut(const QString& text) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    Run run{std::make_unique<QTextLayout>(text, font()), {}, {}, QRect()};
    run.layout->setTextOption(option);
    run.layout->setCacheEnabled(true);
    qreal y = 0;
    QRectF ink;
    run.layout->beginLayout();
    for (QTextLine line = run.layout->createLine(); line.isValid(); line = run.layout->createLine()) {
        line.setLineWidth(width());
        y += m_leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ink |= line.naturalTextRect();
    }
    run.layout->endLayout();
    run.ink = inkAround(ink);
    return run;
}

// Where the ink of text set in `lines` can reach: glyphs may overhang their advance, and antialiasing adds
// a pixel.
QRect LabelWidget::inkAround(const QRectF& lines) const
{
    return lines.adjusted(-m_overhang, -m_overhang, m_overhang, m_overhang).toAlignedRect();
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    // A letter typed on the line below repaints a strip of this label that holds none of its text, and
    // one typed on this line touches only its last letters.
    std::optional<QPainter> painter;
    for (const Run& run : m_runs) {
        if (!event->rect().intersects(run.ink))
            continue;
        if (!painter) {
            painter.emplace(this);
            // As QLabel draws plain text through the style: in the window-text brush.
            painter->setPen(QPen(palette().brush(QPalette::WindowText), painter->pen().widthF()));
        }
        if (run.layout)
            run.layout->draw(&*painter, QPointF(0, 0));
        for (const QGlyphRun& glyphs : run.letter)
            painter->drawGlyphRun(run.at, glyphs);
    }
}

} // namespace qthost
