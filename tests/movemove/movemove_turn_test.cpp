// A turn of the cat guessing on the simulation host, through the screen's own controls: the title
// card, the flicker and its one frame of answer, the buttons, marking, the boards of each quota and
// the slow-down hotspot.

#include "support/cat_screen_driver.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using namespace testing_support;

class MovemoveTurn : public testing::Test {
protected:
    void SetUp() override { sim.start("movemove"); }
    Simulation sim{rinne::gameScreens()};
    CatScreenDriver cats{sim};
};

TEST_F(MovemoveTurn, TheFirstTurnWaitsForTheTitleCardAndTheCellsKeepTheirDesignUntilItsFirstFrame)
{
    cats.queueTurn();
    EXPECT_EQ(cats.board(), "BBBBBBCBBB");
    sim.advance(2499);
    EXPECT_TRUE(cats.shows("Image6"));
    EXPECT_EQ(sim.random().pending(), 61u) << "nothing is dealt during the title card";
    sim.advance(1);
    EXPECT_FALSE(cats.shows("Image6"));
    EXPECT_EQ(sim.random().pending(), 50u) << "the answer and the number of ticks are drawn at once";
    sim.advance(400 + 149); // the first rearrangement, but not yet a frame
    EXPECT_EQ(sim.random().pending(), 40u);
    EXPECT_EQ(cats.board(), "BBBBBBCBBB");
    sim.advance(1);
    EXPECT_EQ(cats.board(), "BBBBBBBCCC");
}

// Seven ticks: five random frames, the answer for one tick interval, then the cells covered, and the
// buttons 500 ms later.
TEST_F(MovemoveTurn, SevenTicksShowFiveRandomFramesTheAnswerOnceAndThenCoverTheCells)
{
    const Swaps catsToTheFront = {7, 8, 9, 3, 4, 5, 6, 7, 8, 9}; // CCCBBBBBBB from the first deal
    const Swaps catsWalkOn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};     // the cats one cell further on
    cats.queueTurn({.answer = catsToTheFront,
                    .extraTicks = 0,
                    .frames = {catsWalkOn, catsWalkOn, catsWalkOn, catsWalkOn, catsWalkOn}});
    sim.advance(2500 + 400);
    const char* frames[] = {"BBBBBBCCCB", "BBBBBCCCBB", "BBBBCCCBBB", "BBBCCCBBBB", "BBCCCBBBBB", "CCCBBBBBBB"};
    for (const char* frame : frames) {
        sim.advance(150);
        EXPECT_EQ(cats.board(), frame) << "at " << sim.now() << " ms";
    }
    sim.advance(150);
    EXPECT_EQ(cats.board(), "----------");
    EXPECT_EQ(sim.random().pending(), 0u);
    sim.advance(499);
    EXPECT_FALSE(cats.shows("idou", 0));
    sim.advance(1);
    for (int i = 0; i < rinne::cats::cellCount; ++i)
        EXPECT_TRUE(cats.shows("idou", i)) << i;
    EXPECT_FALSE(cats.shows("Command1")) << "ＯＫ waits for a mark";

    // The longest turn: 26 ticks, the answer in the 25th (the same swaps deal quota 5's board
    // BBBBBBBBCC into BCCBBBBBBB).
    cats.queueTurn({.answer = catsToTheFront, .extraTicks = 19});
    cats.pick(2);
    sim.advance(400 + 400 + 24 * 100);
    EXPECT_EQ(cats.board(), "BBBBBBBBCC") << "the 24th frame";
    sim.advance(100);
    EXPECT_EQ(cats.board(), "BCCBBBBBBB");
    sim.advance(100);
    EXPECT_EQ(cats.board(), "----------");
}

TEST_F(MovemoveTurn, MarkingAgainMovesTheHeroineAndOnlyTheLastMarkCounts)
{
    cats.startGame(); // the answer BBBBBBBCCC
    EXPECT_EQ(cats.markedCell(), -1);
    sim.click("movemove", "idou", 2);
    EXPECT_EQ(cats.markedCell(), 2);
    EXPECT_TRUE(cats.shows("Command1"));
    sim.click("movemove", "idou", 7);
    EXPECT_EQ(cats.markedCell(), 7);
    sim.click("movemove", "Command1");
    EXPECT_FALSE(cats.shows("Command1"));
    EXPECT_FALSE(cats.shows("idou", 7));
    EXPECT_EQ(cats.board(), "BBBBBBBCCC") << "the answer revealed";
    EXPECT_EQ(cats.markedCell(), 7) << "the marker stays while the pick is judged";
    sim.advance(400);
    EXPECT_EQ(sim.screen("movemove").label("Label3").caption(), "5");
    EXPECT_EQ(cats.markedCell(), -1);
    EXPECT_FALSE(cats.shows("Image2"));
}

// Each quota deals its own number of bombs, and flickers at its own pace: a turn of seven ticks takes
// 400 ms and seven intervals from the deal to the covered cells.
TEST_F(MovemoveTurn, EachQuotaDealsItsBombsAndFlickersAtItsPace)
{
    struct Quota {
        const char* label;
        const char* board; // the answer, the starting board kept as dealt
        int intervalMs;
    };
    const Quota quotas[] = {
        {"6", "BBBBBBBCCC", 150}, {"5", "BBBBBBBBCC", 100}, {"4", "BBBBBBBBCC", 75},
        {"3", "BBBBBBBBBC", 100}, {"2", "BBBBBBBBBC", 75},  {"1", "BBBBBBBBBC", 40},
    };
    cats.queueTurn();
    sim.advance(2500);
    for (const Quota& q : quotas) {
        SCOPED_TRACE(q.label);
        EXPECT_EQ(sim.screen("movemove").label("Label3").caption(), q.label);
        EXPECT_EQ(cats.waitForButtons(), 400 + 7 * q.intervalMs + 500);
        const bool last = q.intervalMs == 40;
        if (!last)
            cats.queueTurn();
        cats.pick(alwaysCat);
        EXPECT_EQ(cats.board(), q.board);
        sim.advance(400);
    }
    EXPECT_EQ(sim.screen("movemove").label("Label3").caption(), "0");
}

// Two clicks during a shuffle make its frames four times as slow; a third does nothing. The next turn
// flickers at its own pace again, but the uses come back only after a bomb.
TEST_F(MovemoveTurn, TheHotspotSlowsTheFlickerTwicePerStreak)
{
    Timer& turnctimer = sim.screen("movemove").timer("turnctimer");
    cats.queueTurn({.extraTicks = 10});
    sim.advance(2500 + 400);
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 300);
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 600);
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 600);
    // The seventeen ticks now come 600 ms apart.
    EXPECT_EQ(cats.waitForButtons(), 17 * 600 + 500);

    cats.queueTurn();
    cats.pick(alwaysCat);
    sim.advance(400 + 400);
    EXPECT_EQ(turnctimer.interval(), 100) << "the next turn's own pace";
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 100) << "no uses left in this streak";
    cats.waitForButtons();

    cats.queueTurn();
    cats.pick(alwaysBomb);
    sim.advance(500 + 2000 + 400);
    EXPECT_EQ(turnctimer.interval(), 150);
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 300) << "a bomb gives both uses back";
}

// The uses go whenever the hotspot is clicked, also while there is nothing to slow down.
TEST_F(MovemoveTurn, HotspotClicksOutsideAShuffleStillSpendTheUses)
{
    Timer& turnctimer = sim.screen("movemove").timer("turnctimer");
    sim.clickAt("movemove", 10, 450); // over the title card
    EXPECT_TRUE(cats.shows("Image6"));
    cats.queueTurn();
    sim.advance(2500);
    cats.waitForButtons();
    sim.clickAt("movemove", 10, 450); // while choosing
    cats.queueTurn();
    cats.pick(alwaysCat);
    sim.advance(400 + 400);
    ASSERT_TRUE(turnctimer.isEnabled());
    sim.clickAt("movemove", 10, 450);
    EXPECT_EQ(turnctimer.interval(), 100);
    EXPECT_EQ(cats.waitForButtons(), 7 * 100 + 500);
}

} // namespace
