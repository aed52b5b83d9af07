#include "flow/game_clock.h"

#include "runtime/conversions.h"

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

void countdownTick(Screen& game, std::string_view timeUpTarget)
{
    Label& remaining = game.label("nokoritimeyou");
    remaining.setNumber(remaining.number() - 1);
    const std::int32_t seconds = Mod(remaining.longNumber(), 60);
    const std::int16_t minutes = CInt((remaining.number() - seconds) / 60);
    Label& minute = game.label("minute");
    Label& second = game.label("second");
    minute.setNumber(minutes);
    second.setNumber(seconds);
    minute.setVisible(true);
    second.setVisible(true);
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
    game.label("nokoritimeyou").setNumber(remainingSeconds - storyToGameSeconds);
}

void copyClock(Screen& from, Screen& to)
{
    for (const char* name : {"nokoritimeyou", "minute", "second"})
        to.label(name).setCaption(from.label(name).caption());
}

} // namespace rinne::clock
