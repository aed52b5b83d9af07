// The cat guessing's rules on their own: the boards a turn deals, the order of the shuffle's draws,
// the frames of the flicker, the streak and the slow-down hotspot's uses.

#include "games/movemove/cat_rules.h"
#include "support/cat_screen_driver.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
using namespace rinne::cats;
using testing_support::boardText;
using testing_support::DrawScript;
using testing_support::keepEveryCell;
using testing_support::swapsWith;

// Steps the streak down to the given quota by right picks.
CatGuessing gameAtQuota(int quota)
{
    CatGuessing game;
    while (game.quotaLeft() > quota)
        game.rightPick();
    return game;
}

TEST(CatRules, SwapShuffleSwapsEachCellInOrderWithADrawnCell)
{
    struct Case {
        std::array<int, cellCount> swaps;
        const char* result;
    };
    const Case cases[] = {
        {keepEveryCell, "BBBBBBBCCC"},
        // Every cell swapped with cell 0: the first cat comes to the front, the later ones trade
        // places with it and stay put.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "CBBBBBBBCC"},
        // A cell already swapped can be moved again by a later one.
        {{9, 8, 7, 0, 0, 0, 0, 0, 0, 0}, "BCCCBBBBBB"},
        // Each cell swapped with the next: the cats walk one cell on.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, "BBBBBBCCCB"},
    };
    for (const Case& c : cases) {
        Cells cells = startingCells(6);
        DrawScript script;
        script.add(swapsWith(c.swaps));
        swapShuffle(cells, script.draw());
        EXPECT_EQ(boardText(cells), c.result);
        EXPECT_TRUE(script.allUsed());
    }
}

TEST(CatRules, EachQuotaDealsItsBombsFirstAndFlickersAtItsInterval)
{
    struct Case {
        int quota;
        const char* starting;
        int intervalMs;
    };
    const Case cases[] = {
        {6, "BBBBBBBCCC", 150}, {5, "BBBBBBBBCC", 100}, {4, "BBBBBBBBCC", 75},
        {3, "BBBBBBBBBC", 100}, {2, "BBBBBBBBBC", 75},  {1, "BBBBBBBBBC", 40},
    };
    for (const Case& c : cases) {
        CatGuessing game = gameAtQuota(c.quota);
        DrawScript script;
        script.add(swapsWith({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        script.add({19, extraTicksDrawRange});
        game.startTurn(script.draw());
        EXPECT_TRUE(script.allUsed()) << "quota " << c.quota;
        EXPECT_EQ(boardText(game.shownCells()), c.starting) << "quota " << c.quota;
        // The answer holds the same pieces, shuffled.
        EXPECT_EQ(std::count(game.finalCells().begin(), game.finalCells().end(), Piece::Bomb), bombsPerTurn(c.quota));
        EXPECT_EQ(std::count(c.starting, c.starting + cellCount, 'B'), bombsPerTurn(c.quota));
        EXPECT_EQ(game.shuffleTicks(), 26);
        EXPECT_EQ(tickIntervalMs(c.quota), c.intervalMs);
    }
}

// A turn with the fewest ticks: the answer is drawn first, then the count; the first rearrangement
// comes before the first frame; frames 1..5 are rearrangements of the starting board, frame 6 is
// the answer, and frame 7 covers the cells. Nothing is drawn after the fifth frame is prepared.
TEST(CatRules, SevenTicksGiveFiveRandomFramesTheAnswerAndTheCover)
{
    CatGuessing game;
    DrawScript script;
    script.add(swapsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})); // answer CBBBBBBBCC
    script.add({0, extraTicksDrawRange});
    script.add(swapsWith(keepEveryCell)); // frame 1: the starting board
    script.add(swapsWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    script.add(swapsWith(keepEveryCell));
    script.add(swapsWith(keepEveryCell));
    script.add(swapsWith(keepEveryCell));
    const Draw draw = script.draw();

    game.startTurn(draw);
    EXPECT_EQ(boardText(game.finalCells()), "CBBBBBBBCC");
    EXPECT_EQ(game.shuffleTicks(), 7);
    game.shuffleShown(draw);

    const char* frames[] = {"BBBBBBBCCC", "BBBBBBCCCB", "BBBBBBCCCB", "BBBBBBCCCB",
                            "BBBBBBCCCB", "CBBBBBBBCC", "CBBBBBBBCC"};
    const ShuffleStep steps[] = {ShuffleStep::Rearranged, ShuffleStep::Rearranged, ShuffleStep::Rearranged,
                                 ShuffleStep::Rearranged, ShuffleStep::Settled,    ShuffleStep::Settled,
                                 ShuffleStep::Covered};
    for (int tick = 0; tick < 7; ++tick) {
        EXPECT_EQ(boardText(game.shownCells()), frames[tick]) << "frame " << tick + 1;
        EXPECT_EQ(game.shuffleTick(tick, draw), steps[tick]) << "tick " << tick + 1;
    }
    EXPECT_TRUE(script.allUsed());
    // The seventh tick, the cover, is the last one the screen counts.
    EXPECT_EQ(game.shuffleTicks(), 7);
}

TEST(CatRules, TheMarkedCellIsJudgedOnTheAnswer)
{
    CatGuessing game;
    DrawScript script;
    script.add(swapsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})); // answer CBBBBBBBCC
    script.add({0, extraTicksDrawRange});
    script.add(swapsWith(keepEveryCell));
    for (int i = 0; i < 4; ++i)
        script.add(swapsWith(keepEveryCell));
    const Draw draw = script.draw();
    game.startTurn(draw);
    game.shuffleShown(draw);
    for (int tick = 0; game.shuffleTick(tick, draw) != ShuffleStep::Covered; ++tick) {}

    game.markCell(1);
    EXPECT_EQ(game.judgeChoice(), Piece::Bomb);
    game.markCell(0); // marking again: only the last mark counts
    EXPECT_EQ(game.judgeChoice(), Piece::Cat);
    EXPECT_EQ(game.chosenCell(), 0);
    game.markCell(9);
    EXPECT_EQ(game.judgeChoice(), Piece::Cat);
}

TEST(CatRules, SixCatsInARowClearAndABombStartsTheStreakAgain)
{
    CatGuessing game;
    for (int quota = 5; quota >= 1; --quota) {
        EXPECT_EQ(game.rightPick(), StreakStep::NextTurn);
        EXPECT_EQ(game.quotaLeft(), quota);
    }
    // A bomb on the sixth pick.
    game.bombRecovery();
    EXPECT_EQ(game.quotaLeft(), 6);
    for (int pick = 1; pick <= 5; ++pick)
        EXPECT_EQ(game.rightPick(), StreakStep::NextTurn);
    EXPECT_EQ(game.rightPick(), StreakStep::Cleared);
    EXPECT_EQ(game.quotaLeft(), 0);
}

TEST(CatRules, TheHotspotDoublesTwicePerStreakAndOnlyABombGivesTheUsesBack)
{
    CatGuessing game;
    EXPECT_TRUE(game.useSlowdown());
    game.rightPick(); // a cat does not give a use back
    EXPECT_TRUE(game.useSlowdown());
    EXPECT_FALSE(game.useSlowdown());
    EXPECT_FALSE(game.useSlowdown());
    EXPECT_EQ(game.slowdownsLeft(), -2); // later clicks keep counting down
    game.bombRecovery();
    EXPECT_EQ(game.slowdownsLeft(), 2);
    EXPECT_TRUE(game.useSlowdown());
}

TEST(CatRules, EndlessHotspotClicksNeverWrapIntoFreshUses)
{
    CatGuessing game;
    for (int click = 0; click < 40000; ++click)
        game.useSlowdown();
    EXPECT_EQ(game.slowdownsLeft(), std::numeric_limits<std::int16_t>::min());
    EXPECT_FALSE(game.useSlowdown());
}

} // namespace
