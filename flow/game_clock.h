#pragma once
// The thirty-minute game clock. It lives as text in the caption of the hidden label `nokoritimeyou`
// on the screen being played, is shown as whole minutes and seconds in `minute` and `second`, counts
// down once a second on the six timed games, stands still on the story screens, and is carried from
// screen to screen at every hand-over. This file is the one place that knows those rules.

#include "runtime/layout.h"
#include "runtime/screen.h"

#include <string>
#include <string_view>

namespace rinne::clock {

// Pixel positions of the four clock labels of a screen.
struct Placement {
    int minuteX, minuteY;
    int minuteUnitX, minuteUnitY; // "分"
    int secondX, secondY;
    int secondUnitX, secondUnitY; // "秒"
};

// Every step from a story screen into a game costs this much.
constexpr int storyToGameSeconds = 15;

// The clock labels of a timed game: `minute` and `second` hidden until the first tick, `nokoritimeyou`
// holding `startSeconds` (the value a warp starts from). The screen declares its own tick timer.
rt::Layout timedGameLabels(const Placement& at, std::string startSeconds);
// The frozen clock of a story screen: `minute` and `second` visible with their design values. The
// screen declares its own `nokoritimeyou` (hidden, but shown on mesarea5; mesarea3 has none).
rt::Layout storyLabels(const Placement& at, std::string minute, std::string second);

// The tick of every timed game: one second less, the display updated, and time-up once the count has
// gone below zero.
void countdownTick(rt::Screen& game, std::string_view timeUpTarget);
// The time left as the screen shows it, in words for a screen reader (a game's first second, before its
// clock shows, what it counts down from); on a screen without a clock, that there is no time limit.
std::string spokenReading(const rt::Screen& screen);
// Takes `seconds` away; the display changes only at the next tick.
void takePenalty(rt::Screen& game, int seconds);
// Story screen to game: the remaining seconds less the cost of the step, written into the game.
void carryIntoGame(double remainingSeconds, rt::Screen& game);
// Game to game or game to story screen: the three captions exactly as last shown.
void copyClock(rt::Screen& from, rt::Screen& to);

} // namespace rinne::clock
