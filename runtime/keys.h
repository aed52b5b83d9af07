#pragma once
// Play by keys: which controls the keyboard reaches, in which order, and where an arrow goes. The rules
// are the mouse's, so that a key can do nothing a click could not: a control is a stop of the keyboard
// when a click at its centre would reach it (shown, in front, taking clicks, a button only when enabled),
// and pressing it is that click. Hosts map their keys onto `Key` and hand them to the ScreenManager;
// the focus itself lives here, once for every host.

#include "runtime/geometry.h"

#include <optional>
#include <vector>

namespace rt {

class Screen;
class Control;

enum class Key {
    Next,     // Tab
    Previous, // Shift+Tab
    Left,
    Right,
    Up,
    Down,
    Press,      // Enter or Space: one click on the control with focus
    PressTwice, // Shift+Enter or Shift+Space: a double click there (completes a typed line at once)
    ReadClock,  // T: the time left, said once
};

// One stop of the keyboard: a control, or the window itself (`control` nullptr) where the window takes
// clicks of its own, as the story's windows do.
struct FocusStop {
    Control* control = nullptr;
    friend bool operator==(const FocusStop&, const FocusStop&) = default;
};

// Where a screen's keyboard focus rests. `shown` says whether the host draws it: only after a key,
// never after a click, so that a mouse player sees the game as it always was.
class KeyFocus {
public:
    const std::optional<FocusStop>& stop() const { return m_stop; }
    bool shown() const { return m_shown && m_stop.has_value(); }

private:
    friend class ScreenManager;
    std::optional<FocusStop> m_stop;
    std::optional<Rect> m_at; // where it rested last, to go on from when its control goes away
    bool m_shown = false;
};

// The stops of a screen in reading order: the window first (when it takes clicks), then its controls
// top to bottom, and left to right along each row.
std::vector<FocusStop> focusStops(const Screen& screen);
bool isFocusStop(const Screen& screen, const FocusStop& stop);
// Tab and Shift+Tab, round the window: from the stop with focus; with none, from where a stop that has
// gone stood (`goneFrom`: a button that hid itself when pressed); else from the window's top.
std::optional<FocusStop> stepThrough(const Screen& screen, std::optional<FocusStop> from, std::optional<Rect> goneFrom,
                                     bool forward);
// An arrow from `from`: the nearest stop that way, rows and columns of a grid kept; none at the edge.
std::optional<FocusStop> stepToward(const Screen& screen, const Rect& from, Key arrow);

} // namespace rt
