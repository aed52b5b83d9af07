#include "app/qt/widgets.h"

#include "app/qt/qt_host.h"
#include "runtime/check.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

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
    const std::string& typedLine = m_label.typedLine();
    if (caption == m_caption && typedLine == m_typedLine)
        return;
    if (typedLine.empty() || typedLine != m_typedLine) {
        // A line about to be typed into an empty label changes nothing on the screen yet.
        const bool wasBlank = m_runs.empty();
        layOutAll();
        if (!wasBlank || !m_runs.empty())
            update();
        return;
    }
    // The line being typed shows another letter: it costs placing a letter laid out before, not laying
    // out its line again.
    m_caption = caption;
    m_text = QString::fromStdString(caption);
    const QRect band = revealUpTo(m_text.size());
    if (!band.isEmpty())
        m_window.host().repaintAfterTick(*this, band);
}

void LabelWidget::layOutAll()
{
    m_runs.clear();
    m_places.clear();
    m_caption = m_label.caption();
    m_typedLine = m_label.typedLine();
    m_text = QString::fromStdString(m_caption);
    if (!m_typedLine.empty()) {
        placeTypedLine(QString::fromStdString(m_typedLine));
        revealUpTo(m_text.size());
    } else if (!m_text.isEmpty()) {
        m_runs.push_back(layOut(m_text));
    }
}

// Every letter's place in the whole line, as the label lays the line out when it shows all of it.
void LabelWidget::placeTypedLine(const QString& whole)
{
    const QList<uint> codePoints = whole.toUcs4();
    RT_CHECK(codePoints.size() == whole.size(), "%s types a letter outside the Basic Multilingual Plane",
             m_label.displayName().c_str());
    m_places.reserve(codePoints.size());
    // A left-aligned line that fits on one line, as every Japanese story line does, needs no layout of its
    // own: its letters follow one another from the left edge, each after the one before's advance.
    if (m_label.alignment() == rt::Alignment::Left && !whole.contains(QLatin1Char('\n'))) {
        qreal pen = 0;
        for (const uint codePoint : codePoints) {
            m_places.push_back({codePoint, QPointF(pen, 0)});
            pen += m_letters->letter(codePoint).advance;
        }
        if (pen <= width())
            return;
        m_places.clear();
    }
    const Run laidOut = layOut(whole);
    for (int i = 0; i < whole.size(); ++i) {
        const QTextLine line = laidOut.layout->lineForTextPosition(i);
        m_places.push_back({codePoints[i], QPointF(line.cursorToX(i), line.y() - m_leading)});
    }
}

// Shows the first `count` letters of the line being typed; returns the band the letters added take.
QRect LabelWidget::revealUpTo(qsizetype count)
{
    RT_CHECK(count <= static_cast<qsizetype>(m_places.size()), "%s shows more letters than its line has",
             m_label.displayName().c_str());
    if (count < static_cast<qsizetype>(m_runs.size())) {
        m_runs.erase(m_runs.begin() + count, m_runs.end());
        return rect();
    }
    QRect band;
    for (auto k = static_cast<qsizetype>(m_runs.size()); k < count; ++k) {
        const LetterPlace& place = m_places[k];
        const TypedLetters::Letter& letter = m_letters->letter(place.codePoint);
        m_runs.push_back(Run{nullptr, letter.glyphs, place.at, inkAround(letter.box.translated(place.at))});
        const int left = static_cast<int>(std::floor(place.at.x() - m_overhang));
        const int right = static_cast<int>(std::ceil(place.at.x() + letter.advance + m_overhang));
        band |= QRect(left, static_cast<int>(std::floor(place.at.y())), right - left, m_bandBottom);
    }
    return band & rect();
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
