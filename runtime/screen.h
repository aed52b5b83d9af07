#pragma once
// A screen is one window of the game with its positioned controls, its own variables and its event
// handlers. Subclasses pass their layout table to this constructor, then bind handlers to the
// controls and override formLoad/formUnload. A screen talks to other screens only through the
// ScreenManager: other(), handOver(), unloadOther().

#include "runtime/check.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/keys.h"
#include "runtime/layout.h"
#include "runtime/random_source.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class ScreenManager;
class Language;

// What a message box says. One value rather than two strings, so that a call cannot swap the title and
// the text; write it with designated initialisers: {.title = "バトル", .text = "特殊攻撃、発動！！！"}.
struct BoxMessage {
    std::string_view title = {}; // empty: the program's own title
    std::string_view text = {};
};

class Screen {
public:
    Screen(ScreenManager& manager, std::string name, WindowDesign window, const Layout& layout);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return m_name; }
    const WindowDesign& window() const { return m_window; }
    bool visible() const { return m_visible; }
    const Colour& backColor() const { return m_window.backColor; }
    void setBackColor(Colour colour);

    // Controls by name (and index, for a control array). Asking for a control the layout does not
    // declare, or of another kind, is a programming error. Screens bind the controls they use once, as
    // members initialised from these (`rt::Timer& stopvisi = timer("stopvisi");`), so that a wrong name or
    // kind stops the program when the screen is built, which every layout test does.
    Label& label(std::string_view name, int index = notAnArray);
    CommandButton& button(std::string_view name, int index = notAnArray);
    Image& image(std::string_view name, int index = notAnArray);
    Timer& timer(std::string_view name, int index = notAnArray);
    Line& line(std::string_view name, int index = notAnArray);
    // A whole control array, name(0) .. name(count - 1); the layout must declare exactly those.
    ControlArray<Label> labels(std::string_view name, int count);
    ControlArray<CommandButton> buttons(std::string_view name, int count);
    ControlArray<Image> images(std::string_view name, int count);
    ControlArray<Timer> timers(std::string_view name, int count);
    ControlArray<Line> lines(std::string_view name, int count);
    Control* find(std::string_view name, int index = notAnArray) const;
    // Back to front, in layout order.
    const std::vector<Control*>& controls() const { return m_order; }
    // The control a click at this point reaches (the front-most visible one that takes clicks), or nullptr
    // for the window.
    Control* controlAt(int xTwips, int yTwips) const;

    // The window's own Click and DblClick.
    Clickable& form() { return m_form; }
    const Clickable& form() const { return m_form; }
    // Where the keyboard's focus rests on this window (see runtime/keys.h).
    const KeyFocus& keyFocus() const { return m_keyFocus; }

    // Lifecycle as the manager sees it.
    bool isLoaded() const { return m_state == State::Loaded; }

    // --- Operations for the screen's own handlers -------------------------------------------------
    // Another screen, loaded hidden first if need be. Once this screen has been unloaded, the rest of
    // a running handler gets a detached copy instead: it may read design values and write to it, but
    // nothing is loaded back.
    Screen& other(std::string_view name);
    // S is the class the screen list makes the name with (checked where there is run-time type information).
    template <class S> S& other(std::string_view name) { return as<S>(other(name)); }
    // Load and show the target, let `carry` write into it, then unload this screen.
    void handOver(std::string_view target, const std::function<void(Screen&)>& carry = {});
    void show();
    void unloadOther(std::string_view name);
    // Opens a modal box and returns once the player has closed it; timers of other screens' and this
    // screen's other timers keep ticking meanwhile (see ScreenManager).
    void msgBox(const BoxMessage& message);
    RandomSource& random();
    // Says `text` once to a screen reader, without taking the player's focus: a story line typed to its
    // end, a minute of the clock gone.
    void announce(const std::string& text);
    // The time left as a screen reader says it when the player asks; a screen without a running or
    // standing clock says it has none.
    virtual std::string spokenClock() const;
    // A text as this screen shows it in the game's language (see Language::translate).
    std::string_view translated(std::string_view original) const;
    const Language& language() const;

    virtual void formLoad() {}
    virtual void formUnload() {}

protected:
    ScreenManager& manager() { return m_manager; }

private:
    friend class ScreenManager;
    friend class Control;
    friend class Timer;
    // Unloading: its formUnload is running; it may still act (unload the picture library, say).
    enum class State { Constructed, Loaded, Unloading, Unloaded, Detached };
    bool isAlive() const { return m_state == State::Loaded || m_state == State::Unloading; }

    template <class S> static S& as(Screen& screen);
    template <class T> T& typed(std::string_view name, int index, ControlKind kind);
    template <class T> ControlArray<T> typedArray(std::string_view name, int count, ControlKind kind);
    void controlChanged(Control& control);

    ScreenManager& m_manager;
    std::string m_name;
    WindowDesign m_window;
    State m_state = State::Constructed;
    bool m_visible = false;
    Clickable m_form;
    KeyFocus m_keyFocus;
    std::map<std::pair<std::string, int>, std::unique_ptr<Control>, std::less<>> m_controls;
    std::vector<Control*> m_order;
};

// The page's program is built without run-time type information, to be smaller: there the desktop's
// check of the class stands.
template <class S> S& Screen::as(Screen& screen)
{
#if __cpp_rtti
    RT_CHECK(dynamic_cast<S*>(&screen), "%s is not of the class asked for", screen.name().c_str());
#endif
    return static_cast<S&>(screen);
}

} // namespace rt
