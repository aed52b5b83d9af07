/*
 * Implements control properties, each setter telling the owning screen through changed, mostly
 * only when a value really differs. Labels also type a line letter by letter, the caption being
 * the shown leading part of m_typedLine. Timers keep their interval, enabled state and a
 * generation counter; each enable or new interval while enabled restarts them, and the manager
 * hears of it only once the timer is live.
 */
#include "runtime/controls.h"

#include "runtime/check.h"
#include "runtime/conversions.h"
#include "runtime/screen.h"
#include "runtime/screen_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rt {

Control::Control(Screen& screen, ControlKind kind, std::string name, int index)
    : m_screen(screen), m_kind(kind), m_name(std::move(name)), m_index(index)
{
}

std::string Control::displayName(std::string_view name, int index)
{
    std::string shown(name);
    // Index notAnArray gives the bare name; index 3 of rile gives "rile(3)".
    return index == notAnArray ? shown : shown + "(" + std::to_string(index) + ")";
}

void Control::setVisible(bool visible)
{
    assign(m_visible, visible);
}

void Control::setRect(const Rect& twips)
{
    // Unlike the assigned properties, a new rect is reported even when equal.
    m_rect = twips;
    changed();
}

void Control::changed()
{
    m_screen.controlChanged(*this);
}

int Font::pixels() const
{
    // At 96 dpi the 9-point default gives 9 × 96 / 72 = 12 pixels, and 20.25 points give 27.
    return static_cast<int>(std::lround((isDefault() ? defaultPoints : points) * 96.0 / 72.0));
}

Label::Label(Screen& screen, std::string name, int index) : Control(screen, ControlKind::Label, std::move(name), index)
{
}

void Label::setCaption(std::string caption)
{
    if (m_typedLine.empty()) {
        assign(m_caption, std::move(caption));
        return;
    }
    // While typing, the change is reported even for an equal caption, because the typed line is
    // dropped as well.
    m_typedLine.clear();
    m_caption = std::move(caption);
    changed();
}

void Label::typeLine(std::string whole)
{
    // Handing over the pending line while nothing of it shows changes nothing; any other call
    // restarts the typing from no letters.
    if (whole == m_typedLine && m_caption.empty())
        return;
    m_typedLine = std::move(whole);
    m_caption.clear();
    changed();
}

std::string_view Label::lettersToCome() const
{
    if (m_typedLine.empty())
        return {};
    // The caption is always the leading part of the typed line, so its byte length marks where the
    // unshown letters begin.
    return std::string_view(m_typedLine).substr(m_caption.size());
}

void Label::revealLetters(int count)
{
    RT_CHECK(!m_typedLine.empty(), "%s reveals letters of no line", displayName().c_str());
    RT_CHECK(count >= 0 && count <= Len(m_typedLine), "%s has no %d letters to show", displayName().c_str(), count);
    // Mid counts from 1, so the first count letters show; count 0 shows nothing.
    assign(m_caption, Mid(m_typedLine, 1, count));
}

double Label::number() const
{
    return textNumber(m_caption);
}

std::int32_t Label::longNumber() const
{
    return textLong(m_caption);
}

void Label::setNumber(double value)
{
    setCaption(numberText(value));
}

void Label::setBackColor(Colour colour)
{
    assign(m_backColor, colour);
}

void Label::setForeColor(Colour colour)
{
    assign(m_foreColor, colour);
}

void Label::setOpaque(bool opaque)
{
    assign(m_opaque, opaque);
}

void Label::setAlignment(Alignment alignment)
{
    assign(m_alignment, alignment);
}

void Label::setFont(Font font)
{
    assign(m_font, font);
}

CommandButton::CommandButton(Screen& screen, std::string name, int index)
    : Control(screen, ControlKind::CommandButton, std::move(name), index)
{
}

void CommandButton::setCaption(std::string caption)
{
    assign(m_caption, std::move(caption));
}

void CommandButton::setEnabled(bool enabled)
{
    assign(m_enabled, enabled);
}

void CommandButton::setFont(Font font)
{
    assign(m_font, font);
}

Image::Image(Screen& screen, std::string name, int index) : Control(screen, ControlKind::Image, std::move(name), index)
{
}

void Image::setPicture(Picture picture)
{
    if (m_picture == picture)
        return;
    m_picture = picture;
    // A null picture keeps the rect, so an emptied image keeps its place and size.
    if (picture) {
        m_rect.width = px(picture->widthPx);
        m_rect.height = px(picture->heightPx);
    }
    changed();
}

Line::Line(Screen& screen, std::string name, int index) : Control(screen, ControlKind::Line, std::move(name), index) {}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_rect = spanOf(x1, y1, x2, y2);
    changed();
}

Line::InPixels Line::inPixels() const
{
    const int x1 = toPixels(m_x1), y1 = toPixels(m_y1), x2 = toPixels(m_x2), y2 = toPixels(m_y2);
    const Rect span = spanOf(x1, y1, x2, y2);
    return {span, x1 - span.left, y1 - span.top, x2 - span.left, y2 - span.top};
}

Timer::Timer(Screen& screen, std::string name, int index) : Control(screen, ControlKind::Timer, std::move(name), index)
{
    // Timers are never visible.
    Control::setVisible(false);
}

void Timer::setInterval(int intervalMs)
{
    RT_CHECK(intervalMs >= 0, "a timer interval is not negative");
    m_intervalMs = intervalMs;
    // A running timer restarts, so the new interval is counted from now.
    if (m_enabled)
        restart();
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a running timer does not restart it.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        restart();
    } else if (m_live) {
        // A disabled timer needs no restart, but a live one's schedule must learn that it stopped.
        screen().manager().timerChanged();
    }
}

void Timer::onTickOnce(Handler action)
{
    m_tick = [this, action = std::move(action)] {
        setEnabled(false);
        if (action)
            action();
    };
}

void Timer::onTicks(CountedStep step, Handler done)
{
    m_tick = [this, step = std::move(step), done = std::move(done)] {
        // With startTicks(4) the ticks run step(0) to step(3); the fourth makes m_ticksDone 4,
        // disables the timer, runs step(3), then done.
        RT_CHECK(m_ticksDone < m_ticksWanted, "a counted timer ticks only after startTicks");
        const int tick = m_ticksDone++;
        const bool last = m_ticksDone == m_ticksWanted;
        if (last)
            setEnabled(false);
        step(tick);
        if (last && done)
            done();
    };
}

void Timer::startTicks(int count)
{
    RT_CHECK(count > 0, "a counted timer ticks at least once");
    m_ticksWanted = count;
    m_ticksDone = 0;
    setEnabled(false); // a full interval from now, even if it was running
    setEnabled(true);
}

void Timer::restart()
{
    ++m_generation;
    if (m_live)
        screen().manager().timerRestarted(*this);
}

} // namespace rt
