#include "app/qt/widgets.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace qthost {

LabelWidget::LabelWidget(GameWindow& window, rt::Label& label) : QWidget(&window), m_label(label), m_router(window, label)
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
        setFont(m_label.font().isDefault() ? QApplication::font() : designFont(m_label.font().points));
    }
    if (moved || refont) {
        m_caption.clear();
        m_text.clear();
        m_lineWidth = -1;
        m_laidOut = false;
        update();
    }
    setAutoFillBackground(m_label.isOpaque());
    setColour(*this, QPalette::Window, m_label.backColor());
    setColour(*this, QPalette::WindowText, m_label.foreColor() ? m_label.foreColor() : rt::Colour(rt::Rgb{0, 0, 0}));
    showCaption();
    setVisible(m_label.visible());
}

void LabelWidget::showCaption()
{
    const std::string& caption = m_label.caption();
    if (caption == m_caption)
        return;
    const bool grows = m_lineWidth >= 0 && m_label.alignment() == rt::Alignment::Left && caption.size() > m_caption.size() &&
                       caption.compare(0, m_caption.size(), m_caption) == 0;
    const QString added = QString::fromStdString(caption.substr(grows ? m_caption.size() : 0));
    m_caption = caption;
    const QFontMetricsF metrics(font());
    // Room either side of the new letters for a glyph that reaches past its advance, and for antialiasing.
    const qreal overhang = std::ceil(metrics.height() / 2);
    const bool oneLine = !added.contains(QLatin1Char('\n'));
    if (grows)
        m_text += added;
    else
        m_text = added;
    m_laidOut = false;
    if (grows && oneLine) {
        // An estimate (kerning with the letter before is left out), put right once the line is laid out.
        const qreal before = m_lineWidth;
        const qreal after = before + (added.size() == 1 ? metrics.horizontalAdvance(added.front()) : metrics.horizontalAdvance(added));
        if (after + overhang <= width()) {
            m_lineWidth = after;
            const int left = static_cast<int>(std::floor(std::min(before, after) - overhang));
            const int right = static_cast<int>(std::ceil(after + overhang));
            // Only the line's own band: the label is taller than its line, and the band keeps clear of
            // the next label down where the story's lines overlap.
            const int bottom = std::min(height(), static_cast<int>(std::ceil(metrics.leading() + metrics.height() + overhang / 2)));
            update(QRect(left, 0, right - left, bottom));
            return;
        }
    }
    const qreal width = oneLine && m_label.alignment() == rt::Alignment::Left ? metrics.horizontalAdvance(m_text) : -1;
    m_lineWidth = width >= 0 && width + overhang <= this->width() ? width : -1;
    update();
}

// Laid out as QPainter::drawText lays out word-wrapped text for QLabel: lines the label's width, each
// after the font's leading, aligned within the label.
void LabelWidget::layOut()
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    m_layout.setText(m_text);
    m_layout.setFont(font());
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font()).leading();
    qreal y = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width());
        y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout.endLayout();
    m_laidOut = true;
    if (m_lineWidth >= 0 && m_layout.lineCount() == 1)
        m_lineWidth = m_layout.lineAt(0).naturalTextWidth();
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    if (m_text.isEmpty())
        return;
    if (!m_laidOut)
        layOut();
    // A letter typed on the line below repaints a strip of this label that holds none of its text.
    const qreal ink = QFontMetricsF(font()).height() / 2;
    if (!event->rect().intersects(m_layout.boundingRect().adjusted(-ink, -ink, ink, ink).toAlignedRect()))
        return;
    // As QLabel draws plain text through the style: in the window-text brush.
    QPainter painter(this);
    painter.setPen(QPen(palette().brush(QPalette::WindowText), painter.pen().widthF()));
    m_layout.draw(&painter, QPointF(0, 0));
}

} // namespace qthost
