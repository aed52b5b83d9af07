#pragma once
// The mouse as the desktop delivers it, for a host that only sees presses and releases at points of a
// window (the browser). One rule for what is hit, the runtime's own (Screen::controlAt); the rest as Qt
// does it: a label, an image or the window is clicked on the release of a press that began on it, if
// the release is still inside; a second press within the double-click interval and distance is a
// DblClick, and its release is no click of its own; a button is clicked on every release inside it,
// so a fast double click on a button is two clicks.

#include "runtime/screen_manager.h"

#include <optional>

namespace webhost {

class Pointer {
public:
    // Qt's defaults on the desktop this game is played on.
    static constexpr double doubleClickMs = 400;
    static constexpr double doubleClickDistancePx = 5;

    explicit Pointer(rt::ScreenManager& manager) : m_manager(manager) {}

    // Points are in pixels of the window's client area; times in milliseconds of real time (a double
    // click is the player's hand, whatever the game's speed).
    void press(rt::Screen& screen, double xPx, double yPx, double timeMs);
    void release(rt::Screen& screen, double xPx, double yPx);
    // The window went away or a box took the mouse: the press in progress leads nowhere.
    void forget()
    {
        m_pressed.reset();
        m_swallowRelease = false;
    }

private:
    struct Press {
        rt::Screen* screen = nullptr;
        rt::Control* control = nullptr; // nullptr: the window itself
        double xPx = 0, yPx = 0, timeMs = 0;
    };

    rt::ScreenManager& m_manager;
    std::optional<Press> m_pressed;   // from press to release
    std::optional<Press> m_lastPress; // the first press of a possible double click
    bool m_swallowRelease = false;
};

} // namespace webhost
