/*
 * Builds the clock labels for timed games and story screens and runs the countdown on them. The
 * count lives as a number in the hidden nokoritimeyou label. countdownTick lowers it by one,
 * rewrites minute and second from it and announces warnings; takePenalty only lowers it, so the
 * change reaches the display and the screen reader at the next tick. carryIntoGame and copyClock
 * move the clock across hand-overs, and spokenReading reads it back for assistive technology.
 */
#include "flow/game_clock.h"

#include "runtime/conversions.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"

#include <algorithm>
#include <cmath>

namespace rinne::clock {
using namespace rt;

Layout timedGameLabels(const Placement& at, std::string startSeconds)
{
    return {
        label("nokoritimeyou", pxRect(0, 0, 33, 17), std::move(startSeconds)).hidden(),
        label("minute", pxRect(at.minuteX, at.minuteY, 65, 57), "30").points(36).hidden(),
        label("Label6", pxRect(at.minuteUnitX, at.minuteUnitY, 65, 57), "分").at(0).points(26.25),
        label("second", pxRect(at.secondX, at.secondY, 57, 57), "0").points(36).centred().hidden(),
        label("Label6", pxRect(at.secondUnitX, at.secondUnitY, 65, 57), "秒").at(1).points(26.25),
    };
}

Layout storyLabels(const Placement& at, std::string minute, std::string second)
{
    return {
        label("minute", pxRect(at.minuteX, at.minuteY, 49, 33), std::move(minute)).points(21.75),
        label("Label6", pxRect(at.minuteUnitX, at.minuteUnitY, 25, 33), "分").at(0).points(18),
        label("second", pxRect(at.secondX, at.secondY, 49, 33), std::move(second)).points(21.75).centred(),
        label("Label6", pxRect(at.secondUnitX, at.secondUnitY, 65, 57), "秒").at(1).points(18),
    };
}

namespace {

// The minutes a screen reader is told of as they begin; a penalty that jumps past one still tells it,
// with the minutes it left (begun ones: 4:50 is "5 minutes").
constexpr int warnedMinutes[] = {10, 5, 3, 2, 1};

void announceWarning(Screen& game, double shownSeconds, double seconds)
{
    // The warned minutes are checked from largest down and only the first one crossed is
    // announced, so a jump past several gives one message. For example, shown 610 with seconds now
    // 170 crosses 10 first and says min(10, ceil(170/60)) = 3 minutes. Nothing is said once the
    // count reaches zero.
    for (int warned : warnedMinutes) {
        if (shownSeconds > warned * 60 && seconds <= warned * 60 && seconds > 0) {
            const int begun = static_cast<int>(std::ceil(seconds / 60));
            game.announce(rt::say(game, rt::spokenWords.minutesLeft, std::min(warned, begun)));
            return;
        }
    }
}

} // namespace

std::string spokenReading(const Screen& screen)
{
    const Control* minute = screen.find("minute");
    const Control* second = screen.find("second");
    const Control* remaining = screen.find("nokoritimeyou");
    if (!minute || !second)
        return rt::say(screen, rt::spokenWords.clockNotRunning);
    if (!minute->visible() && remaining) {
        // A game's first second, before its clock shows: what the first tick will count down from.
        const std::int32_t seconds = static_cast<const Label*>(remaining)->longNumber();
        // A count of 1785 reads as 29 and 45.
        return rt::say(screen, rt::spokenWords.clockReading,
                       {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    }
    return rt::say(screen, rt::spokenWords.clockReading,
                   {static_cast<const Label*>(minute)->caption(), static_cast<const Label*>(second)->caption()});
}

void countdownTick(Screen& game, std::string_view timeUpTarget)
{
    Label& remaining = game.label("nokoritimeyou");
    Label& minute = game.label("minute");
    Label& second = game.label("second");
    // What the player last saw: a penalty since then is news only now, at this tick.
    const double shown = minute.visible() ? minute.number() * 60 + second.number() : remaining.number();
    remaining.setNumber(remaining.number() - 1);
    announceWarning(game, shown, remaining.number());
    // Seconds come first, then whole minutes from what is left: 1799 gives 59, and (1799 - 59) /
    // 60 = 29.
    const std::int32_t seconds = Mod(remaining.longNumber(), 60);
    const std::int16_t minutes = CInt((remaining.number() - seconds) / 60);
    minute.setNumber(minutes);
    second.setNumber(seconds);
    minute.setVisible(true);
    second.setVisible(true);
    // Time-up comes on the tick that takes the count from 0 to -1, so zero itself stays on screen
    // for a full second.
    if (remaining.number() < 0)
        game.handOver(timeUpTarget);
}

void takePenalty(Screen& game, int seconds)
{
    Label& remaining = game.label("nokoritimeyou");
    remaining.setNumber(remaining.number() - seconds);
}

void carryIntoGame(double remainingSeconds, Screen& game)
{
    // A story screen left at 1200 seconds starts the game at 1185.
    game.label("nokoritimeyou").setNumber(remainingSeconds - storyToGameSeconds);
}

void copyClock(Screen& from, Screen& to)
{
    // Only captions are copied; the target labels keep their own visibility.
    for (const char* name : {"nokoritimeyou", "minute", "second"})
        to.label(name).setCaption(from.label(name).caption());
}

} // namespace rinne::clock
