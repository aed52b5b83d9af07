#pragma once
// The addition bridge without its pictures: the digits of the 43 squares, how far the heroine has
// come, and the last digit of the sum of every digit she has stepped on. To step onto the next square
// the player names that last digit with the next square's digit added; a wrong digit breaks the
// square she steps onto, and the fall takes her back to the start of a newly drawn bridge.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them: one per square, square 0 first.

#include "runtime/draw.h"

#include <array>
#include <cstdint>

namespace rinne::purasufight {

using Draw = rt::Draw;

constexpr int squareCount = 43;
// The ladder from the start reaches this square; the squares before it are skipped, not summed.
constexpr int shortcutSquare = 33;
// Where the heroine stands before her first step: the start square, beside the bridge.
constexpr int atStart = -1;

constexpr std::int32_t digitDrawRange = 100;
// Cumulative percentages: digit k takes the draws from digitThresholds[k - 1] up to below
// digitThresholds[k]. Sevens and eights are common, ones and fives rare.
constexpr std::array<std::int16_t, 10> digitThresholds = {0, 3, 7, 17, 23, 26, 41, 66, 90, 100};

// The digit 1..9 of a square for a draw 0..99.
int digitForDraw(std::int32_t r);

enum class Answer { Right, Wrong, Goal };

// One answer's move: the heroine leaves `from` (a square, or atStart) for `to`. On a wrong answer `to`
// is the square that broke under her.
struct Step {
    Answer answer;
    int from;
    int to;
};

class Bridge {
public:
    // Not drawn yet: every square is blank until the first build.
    Bridge() = default;

    // New digits on every square, the heroine back at the start and the sum forgotten.
    void build(const Draw& draw);

    int squareDigit(int square) const;
    int steps() const { return stepsTaken; }
    int lastDigit() const { return runningDigit; }
    // The square the heroine stands on, or atStart.
    int heroinePlace() const;
    bool isCrossed() const { return stepsTaken == squareCount; }
    bool isBroken() const { return brokenSquare != noBrokenSquare; }

    // Judges the key 0..9 for the next square. After a wrong answer the bridge takes no more answers
    // until it is built again; after the goal none at all.
    Step answer(int key);

    // The ladder works only while the heroine stands at the start; while she lies on a broken square
    // she is not there yet, although she has taken no step.
    bool canTakeShortcut() const;
    // Puts her onto the shortcut square with only that square's digit summed.
    Step takeShortcut();

private:
    static constexpr int noBrokenSquare = -1;

    std::array<std::int16_t, squareCount> squareValues{};
    std::int16_t stepsTaken = 0;
    std::int16_t runningDigit = 0;
    int brokenSquare = noBrokenSquare;
};

} // namespace rinne::purasufight
