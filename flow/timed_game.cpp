#include "flow/timed_game.h"

#include "runtime/check.h"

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
    RT_CHECK(clockTimer.interval() == tickMs && clockTimer.isEnabled(), "a game clock ticks every second from the load");
    RT_CHECK(nokoritimeyou.caption() == m_timing.startSeconds, "the clock starts from its design value");
    clockTimer.onTick([this] { clock::countdownTick(*this, m_timing.timeUpTarget); });
}

Layout TimedGame::clockLabels(const TimedGameDesign& timing)
{
    return clock::timedGameLabels(timing.clockAt, timing.startSeconds);
}

ControlDesign TimedGame::tickTimer(const TimedGameDesign& timing)
{
    return rt::timer(timing.tickTimer, tickMs, true);
}

void TimedGame::leaveWithClock(std::string_view target, ClockCarry carry)
{
    handOver(target, [this, carry](Screen& next) {
        switch (carry) {
        case ClockCarry::AsShown:
            clock::copyClock(*this, next);
            return;
        case ClockCarry::SecondsOnly:
            next.label("nokoritimeyou").setCaption(nokoritimeyou.caption());
            return;
        }
    });
}

} // namespace rinne
