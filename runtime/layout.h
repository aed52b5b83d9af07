#pragma once
// Layout as data: each screen declares its window and its controls in one table, the way a form
// designer file would, so a reader sees the window at a glance and a test can hold the numbers
// against the design. Controls are listed from the back to the front; command buttons always stand
// in front of labels, images and lines whatever their place in the list. Timer rows are ordered too:
// when two timers are due in the same millisecond, the one declared first ticks first (the game clock's
// tick goes first, so it counts before another tick of that moment acts). Where the code always sets a
// property before it matters, the design value stays as designed and its row says so.

#include "runtime/controls.h"
#include "runtime/geometry.h"

#include <string>
#include <vector>

namespace rt {

enum class Border { Fixed, Sizable };

struct WindowDesign {
    std::string caption;
    int clientWidthPx = 0;
    int clientHeightPx = 0;
    Border border = Border::Fixed;
    Colour backColor;
};

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = notAnArray;
    Rect rect;
    bool visible = true;
    std::string caption;
    Font font;
    Colour backColor;
    Colour foreColor;
    bool opaque = false;
    Alignment alignment = Alignment::Left;
    bool enabled = true;                // buttons and timers
    std::string picture;                // images: asset name, empty for none
    int intervalMs = 0;                 // timers
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines, twips
    int translatedWidth = 0; // labels, twips: the room a translation has, where it needs more than the design

    // Fluent modifiers, so a table row reads like the design: label(...).font(36).hidden()
    ControlDesign at(int arrayIndex) const
    {
        auto s = *this;
        s.index = arrayIndex;
        return s;
    }
    ControlDesign hidden() const
    {
        auto s = *this;
        s.visible = false;
        return s;
    }
    ControlDesign disabled() const
    {
        auto s = *this;
        s.enabled = false;
        return s;
    }
    ControlDesign points(double size) const
    {
        auto s = *this;
        s.font.points = size;
        return s;
    }
    ControlDesign centred() const
    {
        auto s = *this;
        s.alignment = Alignment::Centre;
        return s;
    }
    ControlDesign fore(Rgb colour) const
    {
        auto s = *this;
        s.foreColor = colour;
        return s;
    }
    ControlDesign opaqueIn(Colour colour) const
    {
        auto s = *this;
        s.opaque = true;
        s.backColor = colour;
        return s;
    }
    ControlDesign showing(std::string pictureName) const
    {
        auto s = *this;
        s.picture = std::move(pictureName);
        return s;
    }
    // In every language but the original the label is this wide: a count's words may need more room in
    // another language than the design gives them, and the original's layout stays as it is.
    ControlDesign widthTranslatedPx(int width) const
    {
        auto s = *this;
        s.translatedWidth = px(width);
        return s;
    }
};

// Rectangles in twips; pxRect() converts a design given in pixels.
ControlDesign label(std::string name, Rect rect, std::string caption = {});
ControlDesign button(std::string name, Rect rect, std::string caption);
// An image takes its picture's size; without a picture it keeps the rectangle given.
ControlDesign image(std::string name, Rect rect, std::string picture = {});
ControlDesign timer(std::string name, int intervalMs, bool enabled);
ControlDesign line(std::string name, int x1, int y1, int x2, int y2);

using Layout = std::vector<ControlDesign>;

// Marks a text the player sees that is written away from the layout row showing it (a table of captions
// picked at run time, a line a label is told later), so the translators' template maker finds it.
// `where` says how the screen's layout shows it, for the room a translation has there: the control's
// name ("message"), or the table or field its layout row takes the caption from ("warps",
// "finalCaption"). Empty: shown where the window or box grows to hold it.
constexpr const char* shownIn(const char* /*where*/, const char* text)
{
    return text;
}

} // namespace rt
