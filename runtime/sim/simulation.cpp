/*
 * Drives the screen manager on virtual time. advance and runUntil alternate between a test's
 * pending interrupt and the manager's due timer ticks, and the clock never moves backwards. Clicks
 * become points in twips and go to the manager, or to the keyboard path while playing by keys. As
 * the UI host it counts windows and records each message box. It keeps running timers until the
 * box's chosen close time, then stamps it closed, so opening a box nests a runUntil inside
 * whatever call opened it.
 */
#include "runtime/sim/simulation.h"

#include "runtime/check.h"

namespace rt {

// m_manager takes m_random by reference, so m_random must be built first, and the member
// declarations list it first.
Simulation::Simulation(std::vector<ScreenEntry> screens, std::uint64_t fallbackSeed, ScriptedRandom::Fallback fallback)
    : m_random(fallbackSeed, fallback), m_manager(*this, m_random, std::move(screens))
{
}

Simulation::~Simulation() = default;

void Simulation::start(std::string_view first)
{
    m_manager.start(first);
}

void Simulation::advance(std::int64_t ms)
{
    RT_CHECK(ms >= 0, "virtual time only runs forward");
    runUntil(m_nowMs + ms);
}

void Simulation::runUntil(std::int64_t targetMs)
{
    while (!m_manager.hasEnded()) {
        const auto due = m_manager.nextDueMs();
        // The interrupt gets its chance before the next tick, up to whichever comes first, the
        // tick or the target: with a tick due at 300, an interrupt at 250 and a target of 1000,
        // the interrupt runs at 250 first.
        runInterruptIfDue(std::min(targetMs, due.value_or(targetMs)));
        // Stops when no timer is waiting or the next one lies past the target; a tick due exactly
        // at the target still runs.
        if (m_manager.hasEnded() || !due || *due > targetMs)
            break;
        // A tick due before the current time, say after a message box carried the clock on, is
        // delivered now; the clock stays where it is.
        m_nowMs = std::max(m_nowMs, *due);
        m_manager.runDueTimers();
    }
    // Catches an interrupt due after the last tick but no later than the target.
    runInterruptIfDue(targetMs);
    m_nowMs = std::max(m_nowMs, targetMs);
}

void Simulation::interruptAt(std::int64_t atMs, std::function<void()> action)
{
    m_interruptAtMs = atMs;
    m_interrupt = std::move(action);
}

void Simulation::runInterruptIfDue(std::int64_t upToMs)
{
    // While a box is open the interrupt waits, and it runs only once a later check finds the box
    // closed.
    if (!m_interrupt || m_manager.isMessageBoxOpen() || m_interruptAtMs > upToMs)
        return;
    m_nowMs = std::max(m_nowMs, m_interruptAtMs);
    // Moved out and cleared before it runs, so the action may set the next interrupt, and a
    // runUntil it causes cannot run it again.
    const auto action = std::move(m_interrupt);
    m_interrupt = nullptr;
    action();
}

Screen& Simulation::screen(std::string_view name)
{
    Screen* screen = m_manager.loaded(name);
    RT_CHECK(screen != nullptr, "the simulation was asked for a screen that is not loaded");
    return *screen;
}

bool Simulation::isLoaded(std::string_view name) const
{
    return m_manager.loaded(name) != nullptr;
}

bool Simulation::isVisible(std::string_view name) const
{
    const Screen* screen = m_manager.loaded(name);
    return screen && screen->visible();
}

std::vector<std::string> Simulation::loadedScreens() const
{
    std::vector<std::string> names;
    for (const Screen* screen : m_manager.loadedScreens())
        names.push_back(screen->name());
    return names;
}

std::vector<std::string> Simulation::visibleScreens() const
{
    std::vector<std::string> names;
    for (const Screen* screen : m_manager.loadedScreens()) {
        if (screen->visible())
            names.push_back(screen->name());
    }
    return names;
}

void Simulation::click(std::string_view screenName, std::string_view control, int index)
{
    clickControl(screenName, control, index, false);
}

void Simulation::doubleClick(std::string_view screenName, std::string_view control, int index)
{
    clickControl(screenName, control, index, true);
}

void Simulation::clickControl(std::string_view screenName, std::string_view control, int index, bool twice)
{
    Screen& target = screen(screenName);
    Control* found = target.find(control, index);
    RT_CHECK(found != nullptr, "clicking a control the screen does not have");
    const Rect& r = found->rect();
    // The centre in twips: a control at left 120 with width 600 is clicked at x 420.
    clickPoint(screenName, r.left + r.width / 2, r.top + r.height / 2, twice);
}

void Simulation::clickAt(std::string_view screenName, int xPx, int yPx)
{
    // px turns the pixel coordinates into the twips that clickPoint works in.
    clickPoint(screenName, px(xPx), px(yPx), false);
}

void Simulation::doubleClickAt(std::string_view screenName, int xPx, int yPx)
{
    clickPoint(screenName, px(xPx), px(yPx), true);
}

void Simulation::clickPoint(std::string_view screenName, int xTwips, int yTwips, bool twice)
{
    Screen& target = screen(screenName);
    if (m_byKeys) {
        // In keyboard play the mouse path below is skipped entirely.
        clickByKeys(target, target.controlAt(xTwips, yTwips), twice);
        return;
    }
    m_manager.deliverClick(target, target.controlAt(xTwips, yTwips));
    // The first click may have handed over: the screen object is gone by now, so look it up again.
    if (Screen* again = twice ? m_manager.loaded(screenName) : nullptr)
        m_manager.deliverDblClick(*again, again->controlAt(xTwips, yTwips));
}

void Simulation::close(std::string_view screenName)
{
    m_manager.requestClose(screen(screenName));
}

void Simulation::createWindow(Screen&)
{
    ++m_openWindows;
}

void Simulation::destroyWindow(Screen&)
{
    --m_openWindows;
}

void Simulation::showMessageBox(Screen& opener, const std::string& text, const std::string& title)
{
    // closedMs stays 0 until the box's delay has run out.
    m_messageBoxes.push_back({opener.name(), text, title, m_nowMs, 0});
    // Indexed rather than referenced: the nested runUntil may open further boxes, and push_back
    // can reallocate the vector.
    const std::size_t index = m_messageBoxes.size() - 1;
    // The hook sees the box before any virtual time passes.
    if (m_messageBoxHook)
        m_messageBoxHook(m_messageBoxes[index]);
    // The player reads; the game's other timers keep running meanwhile.
    const std::int64_t delayMs = m_messageBoxDelay(m_messageBoxes[index]);
    RT_CHECK(delayMs >= 0, "a message box closes after it opens");
    // Timers keep firing during the delay and may open nested boxes, each closing before this one;
    // those can carry the clock past the target, so closedMs is taken from the clock afterward.
    runUntil(m_nowMs + delayMs);
    m_messageBoxes[index].closedMs = m_nowMs;
}

} // namespace rt
