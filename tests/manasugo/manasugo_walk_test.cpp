// The sugoroku's throw and walk, played by clicks with scripted dice: what the dice settle on and
// score, the spin that never shows a premium face, the strip scrolling square by square, and the walk
// ending on its square or on the dobon square.

#include "support/sugoroku_driver.h"

#include <gtest/gtest.h>

namespace {
using namespace testing_support;
using rinne::sugoroku::squareKind;

// Premium dice settle on face 6 whatever their rolled face, and the score doubles; the spare roll
// 0-0-0 fills diceflg, the rolled faces diceflg2 and the final score diceflg3.
TEST(SugorokuThrow, TheDiceSettleOnTheirFacesAndLasmoveShowsTheScore)
{
    struct Case {
        const char* name;
        Faces roll;
        Premium premium;
        Faces settled;
        int score;
    };
    const Case cases[] = {
        {"lowest ordinary", roll2, noPremium, roll2, 2},
        {"eleven", roll11, noPremium, roll11, 11},
        {"highest ordinary", roll72, noPremium, roll72, 72},
        {"lowest premium", {0, 0, 2}, premiumOn(0), {6, 0, 2}, 67},
        {"premium on die 1", {5, 0, 3}, premiumOn(1), {5, 6, 3}, 144}, // (6 + 66 + 0) x 2
        {"highest premium", roll72, premiumOn(2), {5, 5, 6}, 1188},
        {"three premium faces", roll2, allPremium, {6, 6, 6}, 8712},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SugorokuDriver d;
        d.start();
        d.diceroll(c.roll, c.premium);
        EXPECT_EQ(d.number("diceflg"), 3) << "the spare roll 0-0-0 scores 1 + 1 + 1";
        EXPECT_EQ(d.number("diceflg2"), rinne::sugoroku::score(c.roll));
        EXPECT_EQ(d.number("diceflg3"), c.score);
        EXPECT_EQ(d.caption("lasmove"), "0") << "lasmove waits for the dice";
        d.waitForDice();
        EXPECT_EQ(d.faces(), c.settled);
        EXPECT_EQ(d.number("lasmove"), c.score);
        // Settling only sets lasmove; the counter moves after the 1.5 s pause plus a 250 ms step,
        // hence one step off 71 there.
        EXPECT_EQ(d.caption("Label2"), "71") << "no step before the pause";
        d.sim.advance(1500 + 250);
        EXPECT_EQ(d.number("lasmove"), c.score - 1);
        EXPECT_EQ(d.caption("Label2"), "70");
    }
}

TEST(SugorokuThrow, SpinFramesShowOrdinaryFacesOnlyAndTheDiceKeepTheirLastFaces)
{
    SugorokuDriver d;
    d.start();
    EXPECT_EQ(d.faces(), (Faces{1, 1, 1})) << "each die shows its face 1 at load";
    d.diceroll(roll2, allPremium);
    // Twenty frames of 75 ms make the 1500 ms spin: frames 1 to 19 show only ordinary faces even
    // when all three dice are premium, and frame 20 shows the settled 6s.
    for (int frame = 1; frame <= 20; ++frame) {
        d.sim.advance(75);
        const Faces shown = d.faces();
        for (int die = 0; die < 3; ++die) {
            if (frame < 20)
                EXPECT_LT(shown[die], 6) << "frame " << frame << ", die " << die;
            else
                EXPECT_EQ(shown[die], 6) << "settled, die " << die;
        }
    }
    EXPECT_EQ(d.number("lasmove"), 8712);
    d.walk();
    EXPECT_EQ(d.faces(), (Faces{6, 6, 6})) << "the dice stay on the throw after the dobon";
}

TEST(SugorokuThrow, ButtonsStayHiddenUntilTheWalkEnds)
{
    SugorokuDriver d;
    d.sim.start("manasugo");
    EXPECT_TRUE(d.shows("Image3"));
    // The title card Image3 stays up for 2500 ms, and the buttons are hidden until it goes.
    d.sim.advance(2499);
    EXPECT_FALSE(d.shows("Command1"));
    d.sim.advance(1);
    EXPECT_FALSE(d.shows("Image3"));
    ASSERT_TRUE(d.idle());
    d.diceroll(roll5);
    EXPECT_FALSE(d.shows("Command1"));
    EXPECT_FALSE(d.shows("Command2"));
    // 20 frames, the 1.5 s pause, then five steps of 250 ms: the buttons come back with the last step.
    d.sim.advance(1500 + 1500 + 4 * 250);
    EXPECT_EQ(d.caption("lasmove"), "1");
    EXPECT_FALSE(d.idle());
    d.sim.advance(250);
    EXPECT_TRUE(d.idle());
    EXPECT_EQ(d.caption("lasmove"), "0");
    // 71 - 5 = 66 squares left after the five steps.
    EXPECT_EQ(d.caption("Label2"), "66");
}

// Squares 60 .. 65 on the strip, then a walk past square 70: every step the strip shows the squares
// from the piece's square on, the best ones and then the kind-0 squares behind the dobon square.
TEST(SugorokuWalk, TheStripScrollsTheBoardPastSquare70)
{
    SugorokuDriver d;
    d.start();
    d.throwAndWalk(roll60);
    d.throwAndWalk(roll5);
    ASSERT_TRUE(d.idle());
    // 60 + 5 = 65 squares walked, so 71 - 65 = 6 are left.
    ASSERT_EQ(d.caption("Label2"), "6");
    auto expectStrip = [&] {
        // The counter is converted back to the piece's square, so counter 6 gives square 65 and
        // the strip must show squares 65 to 70.
        const int piecePos = 71 - d.number("Label2");
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d.kind(k), squareKind(piecePos + k)) << "square " << piecePos + k;
    };
    expectStrip();
    d.diceroll(roll5);
    // This passes the spin and the pause, so each later 250 ms advance is exactly one step.
    d.sim.advance(1500 + 1500);
    for (int step = 1; step <= 5; ++step) {
        d.sim.advance(250);
        SCOPED_TRACE(step);
        expectStrip();
    }
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(d.caption("Label2"), "1");
    EXPECT_EQ(d.kind(0), 10) << "the piece stands on square 70";
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(d.kind(k), 0);
}

TEST(SugorokuWalk, WhereAThrowFromTheStartEnds)
{
    struct Case {
        const char* name;
        std::vector<Faces> rolls;
        Premium lastPremium;
        bool dobon;
        const char* counter;
        const char* lasmove;
    };
    // Left steps are the score minus 71: 72 leaves 1, 11 + 60 = 71 leaves 0, and the premium 132
    // leaves 61; a premium 67 stops 71 - 67 = 4 short, and a premium 70 stops 1 short.
    const Case cases[] = {
        {"72 from the start", {roll72}, noPremium, true, "0", "1"},
        {"11 then 60 lands exactly on it", {roll11, roll60}, noPremium, true, "0", "0"},
        {"a premium 67 stops short", {roll2}, premiumOn(0), false, "4", "0"},
        {"a premium 70 stops next to it", {{0, 1, 1}}, premiumOn(0), false, "1", "0"},
        {"a premium on die 2 never stops short", {roll2}, premiumOn(2), true, "0", "61"}, // 132
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SugorokuDriver d;
        d.start();
        for (std::size_t i = 0; i < c.rolls.size(); ++i)
            d.throwAndWalk(c.rolls[i], i + 1 == c.rolls.size() ? c.lastPremium : noPremium);
        EXPECT_EQ(d.caption("Label2"), std::string(c.counter));
        EXPECT_EQ(d.caption("lasmove"), std::string(c.lasmove));
        if (c.dobon) {
            ASSERT_FALSE(d.sim.messageBoxes().empty());
            EXPECT_EQ(d.lastBox().text, "ドボン");
            EXPECT_FALSE(d.game().timer("movetime").isEnabled());
            // One step interval after the dobon, nothing has moved, because the step timer
            // movetime is already off.
            d.sim.advance(250);
            EXPECT_EQ(d.caption("lasmove"), std::string(c.lasmove)) << "no step after the dobon";
            EXPECT_FALSE(d.idle()) << "the buttons do not come back after a dobon";
        } else {
            EXPECT_TRUE(d.sim.messageBoxes().empty());
            EXPECT_TRUE(d.idle());
        }
    }
}

} // namespace
