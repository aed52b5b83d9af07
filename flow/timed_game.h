#pragma once
// A game played against the thirty-minute clock. Every such screen has the same clock labels, the same
// one-second tick with its time-up hand-over, carries the clock into the next screen, and unloads the
// picture library when it closes. This class does all of that once; a game only declares where its
// clock stands and where it leads, and places the tick timer's row among its own timers.
//
// What the clock does at the clear is each game's own: most stop it (so waiting on the win screen costs
// nothing), but the cat game keeps it running until its continue button, and so does the boss battle
// after an ordinary blow; there a player who waits too long still runs out of time.
//
// Writing a timed game:
//   const TimedGameDesign timing{.startSeconds = "1000", .clockAt = {...}};
//   Layout makeLayout() { ... clockLabels(timing) ... tickTimer(timing) first among the timers ... }
//   Keysearch2::Keysearch2(ScreenManager& m) : TimedGame(m, "keysearch2", window, makeLayout(), timing) {}
// then bind the controls the handlers use as members, and leave with leaveWithClock(...) at the clear.

#include "flow/game_clock.h"
#include "flow/library_screen.h"

#include <optional>
#include <string>
#include <string_view>

namespace rinne {

struct TimedGameDesign {
    // The tick timer's name: `countdown` on every game but the sugoroku.
    const char* tickTimer = "countdown";
    // `nokoritimeyou` at load: what the game starts from when entered from the warp zone; a story
    // screen's hand-over overwrites it.
    const char* startSeconds = "";
    clock::Placement clockAt{};
    const char* timeUpTarget = "gameover";
};

class TimedGame : public LibraryScreen {
public:
    const TimedGameDesign& clockDesign() const { return m_timing; }
    // The remaining seconds as the last tick left them: what `minute` and `second` show (a penalty since
    // then shows only at the next tick). Empty before the first tick.
    std::optional<double> secondsAtLastTick() const { return m_secondsAtLastTick; }

    // Layout rows: the clock labels, and the tick timer. Timer rows tick in the order they are declared
    // when two are due in the same millisecond, so the tick's row goes first among the timers: the
    // clock then counts before any other tick of that moment acts.
    static rt::Layout clockLabels(const TimedGameDesign& timing);
    static rt::ControlDesign tickTimer(const TimedGameDesign& timing);

protected:
    TimedGame(rt::ScreenManager& manager, std::string name, rt::WindowDesign window, const rt::Layout& layout,
              const TimedGameDesign& timing);

    // No game starts its clock again once it has stopped it: stopping is part of a clear (or of the
    // sugoroku's rescue, which leads to one).
    void stopClock() { clockTimer.setEnabled(false); }
    void startClock() { clockTimer.setEnabled(true); }
    bool isClockRunning() const { return clockTimer.isEnabled(); }
    // Seconds taken away; the display follows at the next tick.
    void takePenalty(int seconds) { clock::takePenalty(*this, seconds); }

    // The clear: hand over to `target` with the clock. Into a story screen the three captions go exactly
    // as last shown; into another game only the remaining seconds, which its own tick shows from then on.
    enum class ClockCarry { AsShown, SecondsOnly };
    void leaveWithClock(std::string_view target, ClockCarry carry = ClockCarry::AsShown);

    rt::Label& nokoritimeyou = label("nokoritimeyou");
    rt::Label& minute = label("minute");
    rt::Label& second = label("second");

private:
    TimedGameDesign m_timing;
    rt::Timer& clockTimer;
    std::optional<double> m_secondsAtLastTick;
};

} // namespace rinne
