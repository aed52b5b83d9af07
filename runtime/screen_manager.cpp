#include "runtime/screen_manager.h"

#include "runtime/check.h"
#include "runtime/journal.h"
#include "runtime/ui_host.h"

#include <algorithm>

namespace rt {

const char* const programTitle = shownIn("", "リンネの救出ミッション");

// Every event the hosts deliver runs inside one of these. Screens unloaded during the event are
// destroyed when the outermost event returns, so no handler ever runs on freed memory.
class ScreenManager::EventScope {
public:
    explicit EventScope(ScreenManager& manager) : m_manager(manager) { ++m_manager.m_eventDepth; }
    ~EventScope()
    {
        if (--m_manager.m_eventDepth == 0)
            m_manager.endEvent();
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    ScreenManager& m_manager;
};

// Every input from the host runs inside one of these: it fixes the game time for the handlers it runs.
// An input that arrives while a message box is open has its own time; the one it interrupted gets its
// time back (and then the box's closing time, see messageBox).
class ScreenManager::InputTime {
public:
    explicit InputTime(ScreenManager& manager) : m_manager(manager), m_outer(manager.m_inputMs)
    {
        m_manager.m_inputMs = m_manager.m_host.nowMs();
    }
    ~InputTime() { m_manager.m_inputMs = m_outer; }
    InputTime(const InputTime&) = delete;
    InputTime& operator=(const InputTime&) = delete;

private:
    ScreenManager& m_manager;
    std::optional<std::int64_t> m_outer;
};

ScreenManager::ScreenManager(UiHost& host, RandomSource& random, std::vector<ScreenEntry> screens)
    : m_host(host), m_random(random), m_entries(std::move(screens))
{
    for (const ScreenEntry& e : m_entries)
        RT_CHECK(static_cast<bool>(e.make), "a screen in the list has no way to be made");
}

ScreenManager::~ScreenManager()
{
    // Controls reach the manager through their screen; destroy screens before anything else goes.
    m_timers.clear();
    m_loaded.clear();
    m_retired.clear();
}

void ScreenManager::start(std::string_view first)
{
    InputTime time(*this);
    report(JournalKind::Start, first);
    showScreen(first);
}

void ScreenManager::report(JournalKind kind, std::string_view screen, const Control* control)
{
    if (!m_journal)
        return;
    JournalEvent event;
    event.ms = nowMs();
    event.kind = kind;
    event.screen = screen;
    if (control) {
        event.control = control->name();
        event.index = control->index();
    }
    m_journal->record(event);
}

const ScreenEntry& ScreenManager::entry(std::string_view name) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const ScreenEntry& e) { return e.name == name; });
    RT_CHECK(found != m_entries.end(), "no screen of that name");
    return *found;
}

Screen* ScreenManager::loaded(std::string_view name) const
{
    for (const auto& screen : m_loaded) {
        if (screen->name() == name)
            return screen.get();
    }
    return nullptr;
}

std::vector<Screen*> ScreenManager::loadedScreens() const
{
    std::vector<Screen*> screens;
    for (const auto& screen : m_loaded)
        screens.push_back(screen.get());
    return screens;
}

std::int64_t ScreenManager::nowMs() const
{
    return m_inputMs ? *m_inputMs : m_host.nowMs();
}

Screen& ScreenManager::loadScreen(std::string_view name)
{
    if (Screen* screen = loaded(name))
        return *screen;
    const ScreenEntry& e = entry(name);
    EventScope scope(*this);
    m_loaded.push_back(e.make(*this));
    Screen& screen = *m_loaded.back();
    RT_CHECK(screen.name() == name, "a screen factory made a screen of another name");
    screen.m_state = Screen::State::Loaded;
    m_host.createWindow(screen);
    registerTimers(screen);
    screen.formLoad();
    return screen;
}

void ScreenManager::showScreen(std::string_view name)
{
    EventScope scope(*this);
    Screen& screen = loadScreen(name);
    if (screen.isLoaded() && !screen.m_visible) {
        report(JournalKind::Show, screen.name());
        screen.m_visible = true;
        m_host.windowChanged(screen);
    }
}

void ScreenManager::unloadScreen(std::string_view name)
{
    Screen* screen = loaded(name);
    if (!screen || screen->m_state != Screen::State::Loaded)
        return; // not loaded, or already inside its own formUnload
    EventScope scope(*this);
    report(JournalKind::Unload, screen->name());
    screen->m_state = Screen::State::Unloading;
    screen->formUnload();
    retireTimers(*screen);
    screen->m_visible = false;
    m_host.destroyWindow(*screen);
    screen->m_state = Screen::State::Unloaded;
    const auto found = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s.get() == screen; });
    m_retired.push_back(std::move(*found));
    m_loaded.erase(found);
    if (m_loaded.empty() && !m_ended) {
        m_ended = true;
        report(JournalKind::End);
        m_host.programEnded();
    }
}

void ScreenManager::handOver(Screen& from, std::string_view target, const std::function<void(Screen&)>& carry)
{
    // A handler whose screen is gone (time ran out while it waited in a message box) moves nothing on.
    if (!from.isLoaded())
        return;
    EventScope scope(*this);
    showScreen(target);
    Screen* shown = loaded(target);
    if (carry && shown)
        carry(*shown);
    unloadScreen(from.name());
}

Screen& ScreenManager::detachedCopy(std::string_view name)
{
    m_retired.push_back(entry(name).make(*this));
    Screen& copy = *m_retired.back();
    copy.m_state = Screen::State::Detached;
    return copy;
}

bool ScreenManager::acceptsInput(HostInput input, const Screen& screen, const Control* control) const
{
    // An unloaded screen's object may outlive its window while a handler unwinds: it takes nothing more.
    if (!screen.isLoaded())
        return false;
    switch (input) {
    case HostInput::Tick:
        // The schedule holds the timers of loaded screens only. Ticks go on under a message box: the box
        // waits for the player, the game's clock does not.
        return true;
    case HostInput::Close:
        // The box is modal: the close box of any window waits for it.
        return !isMessageBoxOpen();
    case HostInput::Click:
    case HostInput::DblClick:
    case HostInput::Key: break;
    }
    if (m_ended || isMessageBoxOpen() || !screen.visible())
        return false;
    if (!control)
        return true; // the window itself
    if (!control->visible())
        return false;
    switch (control->kind()) {
    case ControlKind::Label:
    case ControlKind::Image: return true;
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(*control).isEnabled();
    case ControlKind::Timer:
    case ControlKind::Line: return false;
    }
    return false;
}

void ScreenManager::deliverClick(Screen& screen, Control* control)
{
    // The mouse puts the focus where it clicked, as a toolkit does, but out of sight.
    if (acceptsInput(HostInput::Click, screen, control)) {
        const FocusStop stop{control};
        if (isFocusStop(screen, stop))
            moveFocus(screen, stop, false);
        else if (screen.m_keyFocus.m_shown)
            moveFocus(screen, screen.m_keyFocus.m_stop, false);
    }
    click(screen, control);
}

void ScreenManager::deliverDblClick(Screen& screen, Control* control)
{
    doubleClick(screen, control);
}

void ScreenManager::deliverKey(Screen& screen, Key key)
{
    if (!acceptsInput(HostInput::Key, screen))
        return;
    KeyFocus& focus = screen.m_keyFocus;
    // A stop that has gone (hidden, covered, disabled) holds the focus no more.
    if (focus.m_stop && !isFocusStop(screen, *focus.m_stop)) {
        focus.m_stop.reset();
        m_host.focusChanged(screen);
    }
    switch (key) {
    case Key::Next:
    case Key::Previous:
        moveFocus(screen, stepThrough(screen, focus.m_stop, focus.m_at, key == Key::Next), true);
        return;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        if (!focus.m_stop || !focus.m_stop->control) {
            moveFocus(screen, stepThrough(screen, focus.m_stop, focus.m_at, true), true);
            return;
        }
        if (auto there = stepToward(screen, focus.m_stop->control->rect(), key))
            moveFocus(screen, there, true);
        else
            moveFocus(screen, focus.m_stop, true); // the edge of the grid: the focus stays, and shows
        return;
    case Key::Press:
    case Key::PressTwice: {
        std::optional<FocusStop> target = focus.m_stop;
        if (!target && isFocusStop(screen, {nullptr}))
            target = FocusStop{nullptr};
        if (!target) {
            moveFocus(screen, std::nullopt, true);
            return;
        }
        if (!focus.m_shown)
            moveFocus(screen, target, true);
        const std::string name = screen.name();
        click(screen, target->control);
        if (key == Key::PressTwice) {
            if (Screen* again = loaded(name); again == &screen && isFocusStop(screen, *target))
                doubleClick(screen, target->control);
        }
        return;
    }
    case Key::ReadClock: m_host.announce(screen, screen.spokenClock()); return;
    }
}

void ScreenManager::moveFocus(Screen& screen, std::optional<FocusStop> stop, bool shown)
{
    KeyFocus& focus = screen.m_keyFocus;
    if (focus.m_stop == stop && focus.m_shown == shown)
        return;
    focus.m_stop = stop;
    focus.m_shown = shown;
    if (stop && stop->control)
        focus.m_at = stop->control->rect();
    else if (stop)
        focus.m_at.reset(); // the window: Tab goes on from the top
    m_host.focusChanged(screen);
}

namespace {

// The clicks of a label or a picture: the kinds besides the button that take clicks (acceptsInput).
Clickable& clicksOf(Control& control)
{
    if (control.kind() == ControlKind::Image)
        return static_cast<Image&>(control);
    RT_CHECK(control.kind() == ControlKind::Label, "%s takes no clicks", control.displayName().c_str());
    return static_cast<Label&>(control);
}

} // namespace

void ScreenManager::click(Screen& screen, Control* control)
{
    if (!acceptsInput(HostInput::Click, screen, control))
        return;
    InputTime time(*this);
    EventScope scope(*this);
    report(JournalKind::Click, screen.name(), control);
    // A copy: the handler may bind another in its place while it runs.
    std::function<void()> handler;
    if (!control)
        handler = screen.form().clickHandler();
    else if (control->kind() == ControlKind::CommandButton)
        handler = static_cast<CommandButton&>(*control).clickHandler();
    else
        handler = clicksOf(*control).clickHandler();
    if (handler)
        handler();
}

void ScreenManager::doubleClick(Screen& screen, Control* control)
{
    if (control && control->kind() == ControlKind::CommandButton) {
        click(screen, control);
        return;
    }
    if (!acceptsInput(HostInput::DblClick, screen, control))
        return;
    InputTime time(*this);
    EventScope scope(*this);
    report(JournalKind::DblClick, screen.name(), control);
    Clickable& target = control ? clicksOf(*control) : screen.form();
    if (auto handler = target.dblClickHandler())
        handler();
}

void ScreenManager::requestClose(Screen& screen)
{
    if (!acceptsInput(HostInput::Close, screen))
        return;
    InputTime time(*this);
    report(JournalKind::Close, screen.name());
    unloadScreen(screen.name());
}

void ScreenManager::registerTimers(Screen& screen)
{
    m_timers.add(screen, nowMs());
    timerChanged();
}

void ScreenManager::retireTimers(Screen& screen)
{
    m_timers.remove(screen);
    timerChanged();
}

void ScreenManager::timerRestarted(Timer& timer)
{
    m_timers.restart(timer, nowMs());
    timerChanged();
}

void ScreenManager::timerChanged()
{
    m_host.scheduleWake(nextDueMs());
}

std::optional<std::int64_t> ScreenManager::nextDueMs() const
{
    if (const auto next = m_timers.next())
        return next->dueMs;
    return std::nullopt;
}

void ScreenManager::runDueTimers()
{
    InputTime time(*this);
    EventScope scope(*this);
    // Only ticks due when the call began: a handler slower than its own interval must not keep the
    // host from painting and taking input. Each timer ticks at most once per call: the tick moves its
    // next one past `callMs` (see dueAfterTick), so the loop ends.
    const std::int64_t callMs = nowMs();
    for (;;) {
        const auto next = m_timers.next();
        if (!next || next->dueMs > callMs)
            break;
        Timer& timer = *next->timer;
        report(JournalKind::Tick, timer.screen().name(), &timer);
        RT_CHECK(acceptsInput(HostInput::Tick, timer.screen()), "a timer ticked on a screen that is not loaded");
        const TimerSchedule::Tick tick = m_timers.beginTick(timer, nowMs());
        timerChanged();
        if (auto handler = timer.tickHandler())
            handler();
        m_timers.endTick(tick, nowMs());
        timerChanged();
    }
}

void ScreenManager::messageBox(Screen& from, const std::string& text, const std::string& title)
{
    // A handler whose screen has gone (the clock ran out while it waited in an earlier box) asks
    // nothing more of the player.
    if (!from.isAlive() || m_ended)
        return;
    const std::string shownTitle = title.empty() ? std::string(m_language->translate(programTitle)) : title;
    if (m_journal) {
        JournalEvent box;
        box.ms = nowMs();
        box.kind = JournalKind::Box;
        box.screen = from.name();
        box.title = shownTitle;
        box.text = text;
        m_journal->record(box);
    }
    ++m_messageBoxDepth;
    timerChanged();
    m_host.showMessageBox(from, text, shownTitle);
    if (m_inputMs)
        m_inputMs = m_host.nowMs();
    report(JournalKind::BoxClosed);
    --m_messageBoxDepth;
}

void ScreenManager::endEvent()
{
    m_retired.clear();
    m_host.eventsSettled();
    timerChanged();
}

} // namespace rt
