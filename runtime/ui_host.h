#pragma once
// What the game needs from a windowing platform. The Qt host shows real windows, the web host draws
// in the page; the simulation host runs on virtual time for tests, and a headless replay shows nothing.
// Hosts only draw and report input: the timer rules, the message-box rules and click delivery live in
// the ScreenManager, once for all. A host that shows nothing leaves the window and wake calls as they are.

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

class Screen;
class Control;

class UiHost {
public:
    virtual ~UiHost() = default;

    // A screen was loaded: create its (hidden) window and every control, from the screen's state.
    virtual void createWindow(Screen&) {}
    // The screen is being unloaded; its object stays valid until every running handler has returned,
    // but the window must disappear now.
    virtual void destroyWindow(Screen&) {}
    // Visibility or background colour of the window changed.
    virtual void windowChanged(Screen&) {}
    // A property of a control changed; the host re-reads what it shows.
    virtual void controlChanged(Control&) {}

    // Shows a modal box with one OK button over the opener's window and returns when the player has
    // closed it. While it is open the host keeps calling ScreenManager::runDueTimers.
    virtual void showMessageBox(Screen& opener, const std::string& text, const std::string& title) = 0;
    // The keyboard's focus moved on `screen`, or came to show or went out of sight (Screen::keyFocus).
    virtual void focusChanged(Screen&) {}
    // Words for a screen reader, said once, politely, without moving the focus.
    virtual void announce(Screen&, const std::string& /*text*/) {}

    // No game handler is running any more (the outermost event has returned): windows of unloaded
    // screens can go now.
    virtual void eventsSettled() {}

    virtual std::int64_t nowMs() const = 0;
    // The earliest moment a timer is due changed: call ScreenManager::runDueTimers then (none: idle).
    virtual void scheduleWake(std::optional<std::int64_t> /*dueMs*/) {}
    // No screen is loaded any more.
    virtual void programEnded() {}
};

} // namespace rt
