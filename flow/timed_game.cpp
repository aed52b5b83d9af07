/*
 * Implements the clock every timed game shares. The constructor checks that the design gives a
 * one-second tick timer, enabled from the load and placed first among the timers, then wires that
 * tick to record the remaining seconds and count down toward the time-up target. clear() marks the
 * game won, once, and stops the clock or leaves it running as the design says. startWinReveal()
 * needs an earlier declareWinReveal() and a clear. leaveWithClock() hands over to the clear
 * target, carrying the clock as the design says.
 */
#include "flow/timed_game.h"

#include "runtime/check.h"

#include <algorithm>

namespace rinne {
using namespace rt;

namespace {
constexpr int tickMs = 1000;
}

TimedGame::TimedGame(ScreenManager& manager, std::string name, WindowDesign window, const Layout& layout,
                     const TimedGameDesign& timing)
    : LibraryScreen(manager, std::move(name), std::move(window), layout), m_timing(timing),
      clockTimer(timer(timing.tickTimer))
{
    RT_CHECK(clockTimer.interval() == tickMs && clockTimer.isEnabled(),
             "a game clock ticks every second from the load");
    RT_CHECK(nokoritimeyou.caption() == m_timing.startSeconds, "the clock starts from its design value");
    // Ticks due in the same millisecond come in row order, and every game relies on its clock counting
    // before any other tick of that moment acts (a penalty, a time-up check, a clear).
    const auto firstTimer = std::find_if(controls().begin(), controls().end(),
                                         [](const Control* c) { return c->kind() == ControlKind::Timer; });
    // The order rule is checked by comparing the first Timer row found in the controls with the
    // bound clock timer.
    RT_CHECK(*firstTimer == &clockTimer, "the clock's tick timer is the first timer row of a timed game");
    clockTimer.onTick([this] {
        // Recorded as one less than the seconds read before the countdown runs: 1000 before this
        // tick records 999.
        m_secondsAtLastTick = nokoritimeyou.number() - 1;
        clock::countdownTick(*this, m_timing.timeUpTarget);
    });
}

Layout TimedGame::clockLabels(const TimedGameDesign& timing)
{
    return clock::timedGameLabels(timing.clockAt, timing.startSeconds);
}

ControlDesign TimedGame::tickTimer(const TimedGameDesign& timing)
{
    return rt::timer(timing.tickTimer, tickMs, true);
}

void TimedGame::clear()
{
    RT_CHECK(!m_cleared, "a game is cleared once");
    m_cleared = true;
    // KeepsRunning leaves the tick enabled, so the time-up hand-over can still fire after the
    // clear.
    switch (m_timing.atClear) {
    case ClockAtClear::Stops: stopClock(); return;
    case ClockAtClear::KeepsRunning: return;
    }
}

void TimedGame::declareWinReveal(Timer& pause, std::vector<Control*> shown)
{
    RT_CHECK(!m_winRevealPause, "a game declares one win reveal");
    RT_CHECK(!pause.isEnabled(), "the win reveal's pause waits for the clear");
    m_winRevealPause = &pause;
    // The list moves into the one-shot handler, which shows every control in the given order when
    // the pause first elapses.
    pause.onTickOnce([shown = std::move(shown)] {
        for (Control* control : shown)
            control->setVisible(true);
    });
}

void TimedGame::startWinReveal()
{
    RT_CHECK(m_winRevealPause, "the win reveal is declared before it starts");
    RT_CHECK(m_cleared, "the win reveal comes after the clear");
    m_winRevealPause->setEnabled(true);
}

std::vector<std::string> TimedGame::exitsOf(const TimedGameDesign& timing)
{
    return {timing.clearTarget, timing.timeUpTarget};
}

void TimedGame::leaveWithClock()
{
    RT_CHECK(m_cleared, "a game leaves for the next screen only once it is cleared");
    // The carry writes into the next screen passed to the callback: AsShown copies the clock
    // through clock::copyClock, SecondsOnly copies just the nokoritimeyou caption.
    handOver(m_timing.clearTarget, [this](Screen& next) {
        switch (m_timing.carry) {
        case ClockCarry::Nothing: return;
        case ClockCarry::AsShown: clock::copyClock(*this, next); return;
        case ClockCarry::SecondsOnly: next.label("nokoritimeyou").setCaption(nokoritimeyou.caption()); return;
        }
    });
}

} // namespace rinne
