// The bridge's rules on their own: which digit a draw gives, the running last digit, where a right or
// wrong answer puts the heroine, and the ladder from the start. Bridges are scripted square by square.

#include "games/purasufight/bridge_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace rinne::purasufight;

// A draw 0..99 that gives each digit 1..9: the lowest draw of its range.
constexpr std::array<std::int32_t, 10> lowestDrawOf = {-1, 0, 3, 7, 17, 23, 26, 41, 66, 90};

// Draws that build a bridge of the given digits; squares not given are 7s.
testing_support::DrawScript bridgeDraws(std::vector<int> digits)
{
    // Pads a short list with 7s, so the script holds one draw per square; for each digit d the
    // draw is lowestDrawOf[d], for example 41 for a 7.
    digits.resize(squareCount, 7);
    testing_support::DrawScript script;
    for (const int digit : digits)
        script.add(testing_support::ScriptedDraw{lowestDrawOf[digit], digitDrawRange});
    return script;
}

Bridge scriptedBridge(std::vector<int> digits)
{
    // Building must consume every scripted draw, so allUsed fails if the bridge took fewer draws
    // than it has squares.
    testing_support::DrawScript script = bridgeDraws(std::move(digits));
    Bridge bridge;
    bridge.build(script.draw());
    EXPECT_TRUE(script.allUsed());
    return bridge;
}

// Both ends of each range are checked, so a threshold moved by one draw in either direction fails:
// digit 3, for example, must come from 7 and from 16.
TEST(BridgeRules, EachDrawRangeGivesItsDigit)
{
    struct Case {
        std::int32_t lowest;
        std::int32_t highest;
        int digit;
    };
    const Case cases[] = {
        {0, 2, 1}, {3, 6, 2}, {7, 16, 3}, {17, 22, 4}, {23, 25, 5}, {26, 40, 6}, {41, 65, 7}, {66, 89, 8}, {90, 99, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitForDraw(c.lowest), c.digit) << "draw " << c.lowest;
        EXPECT_EQ(digitForDraw(c.highest), c.digit) << "draw " << c.highest;
    }
}

TEST(BridgeRules, BuildingDrawsOneDigitPerSquareInOrder)
{
    // Digits 1 + s % 9 cycle through 1..9, so neighbouring squares differ and a build that drew
    // the squares out of order would put a wrong digit somewhere.
    std::vector<int> digits;
    for (int s = 0; s < squareCount; ++s)
        digits.push_back(1 + s % 9);
    const Bridge bridge = scriptedBridge(digits);
    for (int s = 0; s < squareCount; ++s)
        EXPECT_EQ(bridge.squareDigit(s), digits[s]) << "square " << s;
    // A fresh bridge has taken no steps, has a running digit of 0, and leaves the heroine at the
    // start.
    EXPECT_EQ(bridge.steps(), 0);
    EXPECT_EQ(bridge.lastDigit(), 0);
    EXPECT_EQ(bridge.heroinePlace(), atStart);
}

TEST(BridgeRules, AnswersAreTheLastDigitOfTheRunningSum)
{
    // The worked example of the title card, then a sum that ends in 0: 6 + 4 = 10.
    Bridge bridge = scriptedBridge({5, 8, 3, 6, 4, 9});
    // Running sums: 5; 5 + 8 = 13 gives 3; 3 + 3 = 6; 6 + 6 = 12 gives 2; 2 + 4 = 6; 6 + 9 = 15
    // gives 5.
    const int answers[] = {5, 3, 6, 2, 6, 5};
    // Each step must begin where the previous one ended, beginning at the start.
    int from = atStart;
    for (int s = 0; s < 6; ++s) {
        const Step step = bridge.answer(answers[s]);
        EXPECT_EQ(step.answer, Answer::Right) << "square " << s;
        EXPECT_EQ(step.from, from);
        EXPECT_EQ(step.to, s);
        EXPECT_EQ(bridge.heroinePlace(), s);
        from = s;
    }
    EXPECT_EQ(bridge.steps(), 6);

    Bridge zero = scriptedBridge({3, 7});
    EXPECT_EQ(zero.answer(3).answer, Answer::Right);
    EXPECT_EQ(zero.answer(0).answer, Answer::Right) << "3 + 7 ends in 0, and 0 is a valid answer";
}

TEST(BridgeRules, AWrongAnswerBreaksTheSquareSheStepsOnto)
{
    Bridge first = scriptedBridge({4});
    // The first square holds 4, so 5 is wrong: she still moves onto square 0, but no step is
    // counted.
    const Step onFirst = first.answer(5);
    EXPECT_EQ(onFirst.answer, Answer::Wrong);
    EXPECT_EQ(onFirst.from, atStart);
    EXPECT_EQ(onFirst.to, 0);
    EXPECT_EQ(first.heroinePlace(), 0);
    EXPECT_EQ(first.steps(), 0);
    EXPECT_TRUE(first.isBroken());
    EXPECT_FALSE(first.canTakeShortcut()) << "she lies on the broken square, not at the start";

    Bridge later = scriptedBridge({2, 2, 2});
    later.answer(2);
    later.answer(4);
    // The running sums are 2, 4 and 6, so 7 is wrong on the third square, reached from square 1.
    const Step onThird = later.answer(7);
    EXPECT_EQ(onThird.answer, Answer::Wrong);
    EXPECT_EQ(onThird.from, 1);
    EXPECT_EQ(onThird.to, 2);
    EXPECT_EQ(later.heroinePlace(), 2);

    // The fall: a new bridge, the heroine at the start, the sum forgotten, the ladder usable again.
    testing_support::DrawScript rebuilt = bridgeDraws({9, 1});
    // Rebuilding the same Bridge object stands for the fall; the new draws must all be used.
    later.build(rebuilt.draw());
    EXPECT_TRUE(rebuilt.allUsed());
    EXPECT_FALSE(later.isBroken());
    EXPECT_EQ(later.heroinePlace(), atStart);
    EXPECT_EQ(later.steps(), 0);
    EXPECT_TRUE(later.canTakeShortcut());
    // The new bridge's first square is 9 and the old sum of 4 is forgotten, so 9 alone is right.
    EXPECT_EQ(later.answer(9).answer, Answer::Right);
}

TEST(BridgeRules, TheLadderSumsSquare33AloneAndLeavesNineAnswers)
{
    // Every other square holds 1; had the ladder summed squares 0..33, the running digit would be
    // (33 + 6) % 10 = 9, not 6.
    std::vector<int> digits(squareCount, 1);
    digits[33] = 6;
    digits[34] = 8;
    Bridge bridge = scriptedBridge(digits);
    ASSERT_TRUE(bridge.canTakeShortcut());
    const Step ladder = bridge.takeShortcut();
    EXPECT_EQ(ladder.from, atStart);
    EXPECT_EQ(ladder.to, shortcutSquare);
    EXPECT_EQ(bridge.lastDigit(), 6);
    EXPECT_EQ(bridge.steps(), 34);
    EXPECT_EQ(bridge.heroinePlace(), 33);
    EXPECT_FALSE(bridge.canTakeShortcut());

    // Square 34 needs 6 + 8 = 14, so 4; squares 35..41 each add 1, and square 42 is the ninth
    // answer.
    int expected = (6 + 8) % 10;
    EXPECT_EQ(bridge.answer(expected).answer, Answer::Right) << "digit 33 + digit 34";
    for (int s = 35; s < squareCount - 1; ++s) {
        expected = (expected + 1) % 10;
        EXPECT_EQ(bridge.answer(expected).answer, Answer::Right) << "square " << s;
    }
    expected = (expected + 1) % 10;
    const Step goal = bridge.answer(expected);
    EXPECT_EQ(goal.answer, Answer::Goal) << "the ninth answer after the ladder reaches the goal";
    EXPECT_EQ(goal.to, squareCount - 1);
    EXPECT_TRUE(bridge.isCrossed());
}

TEST(BridgeRules, TheLadderIsGoneOnceSheHasStepped)
{
    Bridge bridge = scriptedBridge({5});
    // The one right answer moves her onto square 0, away from the start.
    bridge.answer(5);
    EXPECT_FALSE(bridge.canTakeShortcut());
}

TEST(BridgeRules, TheFortyThirdRightAnswerIsTheGoal)
{
    // All 9s make the answers 9, 8, 7, … down by one each time, so a right answer is expected on
    // every square and the goal on the 43rd.
    Bridge bridge = scriptedBridge(std::vector<int>(squareCount, 9));
    int expected = 0;
    for (int s = 0; s < squareCount; ++s) {
        expected = (expected + 9) % 10;
        const Step step = bridge.answer(expected);
        EXPECT_EQ(step.answer, s == squareCount - 1 ? Answer::Goal : Answer::Right) << "square " << s;
    }
    EXPECT_EQ(bridge.heroinePlace(), squareCount - 1);
}

} // namespace
