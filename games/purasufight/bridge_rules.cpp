/*
 * Judges the bridge step by step. build draws every square's digit and resets the walk. answer
 * adds the next square's digit to the running last digit, then either advances or breaks that
 * square. takeShortcut jumps from the start onto the ladder's square. Once a square breaks, only
 * build brings back answering.
 */
#include "games/purasufight/bridge_rules.h"

#include "runtime/check.h"

namespace rinne::purasufight {
namespace {
bool isSquare(int square)
{
    return square >= 0 && square < squareCount;
}
} // namespace

int digitForDraw(std::int32_t r)
{
    RT_CHECK(r >= 0 && r < digitDrawRange, "a digit draw outside 0..99");
    int k = 1;
    // Finds the first threshold above r, starting at k = 1 because digitThresholds[0] is 0. For r
    // = 5 the loop passes 3, stops at 7 and returns 2; for r = 99 it stops at 100 and returns 9.
    while (digitThresholds[k] <= r)
        ++k;
    return k;
}

void Bridge::build(const Draw& draw)
{
    for (std::int16_t& value : squareValues)
        value = static_cast<std::int16_t>(digitForDraw(draw(digitDrawRange)));
    stepsTaken = 0;
    runningDigit = 0;
    brokenSquare = noBrokenSquare;
}

int Bridge::squareDigit(int square) const
{
    RT_CHECK(isSquare(square), "no such square on the bridge");
    RT_CHECK(squareValues[square] != 0, "a square read before the bridge was built");
    return squareValues[square];
}

int Bridge::heroinePlace() const
{
    if (isBroken())
        return brokenSquare;
    return stepsTaken - 1; // atStart before the first step
}

Step Bridge::answer(int key)
{
    RT_CHECK(key >= 0 && key <= 9, "an answer key that is no digit");
    RT_CHECK(!isBroken() && !isCrossed(), "an answer while the bridge takes none");
    const int from = heroinePlace();
    const int to = stepsTaken;
    runningDigit = static_cast<std::int16_t>((runningDigit + squareValues[to]) % 10);
    if (runningDigit != key) {
        brokenSquare = to;
        return Step{Answer::Wrong, from, to};
    }
    ++stepsTaken;
    return Step{isCrossed() ? Answer::Goal : Answer::Right, from, to};
}

bool Bridge::canTakeShortcut() const
{
    return stepsTaken == 0 && !isBroken();
}

Step Bridge::takeShortcut()
{
    RT_CHECK(canTakeShortcut(), "the ladder taken away from the start");
    runningDigit = squareValues[shortcutSquare];
    stepsTaken = shortcutSquare + 1;
    return Step{Answer::Right, atStart, shortcutSquare};
}

} // namespace rinne::purasufight
