#pragma once
// A game played against the thirty-minute clock. Every such screen has the same clock labels, the same
// one-second tick with its time-up hand-over, does what its design says with the clock at the clear,
// carries the clock into the next screen, and unloads the picture library when it closes. This class
// does all of that once; a game only declares where its clock stands, what the clear does to it and
// where it leads, and places the tick timer's row first among its timers.
//
// Writing a timed game:
//   const TimedGameDesign timing{.startSeconds = "1000", .clockAt = {...}};
//   Layout makeLayout() { ... clockLabels(timing) ... tickTimer(timing) first among the timers ... }
//   Keysearch2::Keysearch2(ScreenManager& m) : TimedGame(m, "keysearch2", window, makeLayout(), timing) {}
// then bind the controls the handlers use as members, call clear() at the moment the game is won (and
// startWinReveal() where its win reveal begins, if it has one), and leave with leaveWithClock().

#include "flow/game_clock.h"
#include "flow/library_screen.h"

#include <optional>
#include <string>
#include <vector>

namespace rinne {

// What the clock does when the game is cleared. Most games stop it, so waiting on the win screen
// costs nothing; the cat game keeps it running until its continue button, and so does the boss battle
// won by an ordinary blow: a player who waits too long there still runs out of time.
enum class ClockAtClear { Stops, KeepsRunning };

// What goes with the player when a cleared game hands over. Into a story screen the three captions go
// exactly as last shown; into another game only the remaining seconds, which its own tick shows from then
// on. The epilogue after the boss shows no clock: Nothing goes with it.
enum class ClockCarry { AsShown, SecondsOnly, Nothing };

struct TimedGameDesign {
    // The tick timer's name: `countdown` on every game but the sugoroku.
    const char* tickTimer = "countdown";
    // `nokoritimeyou` at load: what the game starts from when entered from the warp zone; a story
    // screen's hand-over overwrites it.
    const char* startSeconds = "";
    clock::Placement clockAt{};
    // Where the game leads once cleared, with what of the clock, and where time-up leads: its two exits.
    const char* clearTarget = "";
    ClockCarry carry = ClockCarry::AsShown;
    const char* timeUpTarget = "gameover";
    ClockAtClear atClear = ClockAtClear::Stops;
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
    // The screen list's exits of a timed game: its clear target and its time-up target.
    static std::vector<std::string> exitsOf(const TimedGameDesign& timing);

    std::string spokenClock() const override { return clock::spokenReading(*this); }

protected:
    TimedGame(rt::ScreenManager& manager, std::string name, rt::WindowDesign window, const rt::Layout& layout,
              const TimedGameDesign& timing);

    // The game is won: the clock stops or runs on, as the design says. Called once, at the moment the
    // game's own sequence reaches its clear (before or after its box, as that game has it).
    void clear();
    // A pause the clear will not undo: the sugoroku's rescue and the boss's finisher stop the clock
    // before their clear comes. No game starts it again.
    void stopClock() { clockTimer.setEnabled(false); }
    // Seconds taken away; the display follows at the next tick.
    void takePenalty(int seconds) { clock::takePenalty(*this, seconds); }

    // The win reveal the key games end with: a pause after the clear, then the win banner, the key and
    // the way on appear at once, in the order given. Declared in the constructor with the pause's one-shot
    // timer; started, after clear(), at the point of the game's own sequence where the pause begins.
    void declareWinReveal(rt::Timer& pause, std::vector<rt::Control*> shown);
    void startWinReveal();

    // The clear: hand over to the design's clear target, carrying what its design says of the clock.
    void leaveWithClock();

    rt::Label& nokoritimeyou = label("nokoritimeyou");
    rt::Label& minute = label("minute");
    rt::Label& second = label("second");

private:
    TimedGameDesign m_timing;
    rt::Timer& clockTimer;
    std::optional<double> m_secondsAtLastTick;
    rt::Timer* m_winRevealPause = nullptr;
    bool m_cleared = false;
};

} // namespace rinne
