// The addition fight played through its keys and squares on the simulation host, with every bridge
// scripted digit by digit.

#include "support/bridge_driver.h"

#include <gtest/gtest.h>

namespace {
using namespace testing_support;
using namespace testing_support::addition_bridge;

TEST(Purasufight, TheTitleCardGoesAndTheKeysComeThreeSecondsAfterTheBuild)
{
    const std::vector<int> digits = {5, 8, 3, 1, 2, 3, 4, 5, 6, 9, 9};
    BridgeDriver d(digits);
    d.start();
    for (int s = 0; s < squareCount; ++s)
        EXPECT_EQ(d.digitShown(s), bridgeOf(digits)[s]) << "square " << s;
    EXPECT_EQ(d.heroinePlace(), atStart);
    EXPECT_TRUE(d.game().image("Image3").visible());
    // At 2499 ms the card still shows; it goes at exactly 2500 ms.
    d.sim.advance(titleCardMs - 1);
    EXPECT_TRUE(d.game().image("Image3").visible());
    d.sim.advance(1);
    EXPECT_FALSE(d.game().image("Image3").visible());
    EXPECT_FALSE(d.game().timer("loadtime").isEnabled()) << "the card is gone: nothing left to tick for";
    // 3000 − 2500 − 1 = 499 ms more brings the clock to 2999 ms, one short of the keys.
    d.sim.advance(keysAfterBuildMs - titleCardMs - 1);
    EXPECT_FALSE(d.keysShown());
    d.sim.advance(1);
    EXPECT_TRUE(d.keysShown());
    // The 43 queued draws are all consumed by the one build.
    EXPECT_EQ(d.sim.random().pending(), 0u) << "one draw per square";
}

TEST(Purasufight, RightKeysMoveHerOnAndZeroIsAnAnswer)
{
    // The first answer is the first digit alone; 3 + 7 ends in 0; the title card's example 5, 8, 3.
    BridgeDriver d({3, 7, 5, 8, 3});
    d.start();
    d.waitForKeys();
    // 3; 3 + 7 = 10 gives 0; 0 + 5 = 5; 5 + 8 = 13 gives 3; 3 + 3 = 6.
    const int answers[] = {3, 0, 5, 3, 6};
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        d.press(answers[s]);
        EXPECT_EQ(d.heroinePlace(), s);
        EXPECT_TRUE(d.keysShown()) << "the keys return at once";
        // A right answer leaves the square showing its digit.
        EXPECT_EQ(d.digitShown(s), bridgeOf({3, 7, 5, 8, 3})[s]);
    }
}

TEST(Purasufight, AWrongKeyBreaksTheSquareAndTheFallBringsANewBridge)
{
    struct Case {
        const char* what;
        std::vector<int> rightKeys; // pressed before the wrong one
        int brokenSquare;
    };
    const std::vector<Case> cases = {
        {"on square 0, from the start", {}, 0},
        {"on square 2", {4, 8}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // For every case 1 is wrong: square 0 needs 4, and square 2 needs 4 + 4 + 4 = 12, so 2.
        BridgeDriver d({4, 4, 4});
        d.start();
        d.waitForKeys();
        d.answer(c.rightKeys);
        d.press(1);
        EXPECT_EQ(d.heroinePlace(), c.brokenSquare) << "she steps onto the square she failed";
        EXPECT_EQ(d.digitShown(c.brokenSquare), 0) << "the square shows red";
        EXPECT_FALSE(d.keysShown());

        const std::vector<int> next = {6, 2};
        // Queued before the fall, because the fall builds the new bridge and uses up one draw per
        // square.
        d.queueBridge(next);
        d.sim.advance(999);
        EXPECT_EQ(d.heroinePlace(), c.brokenSquare);
        d.sim.advance(1);
        EXPECT_EQ(d.heroinePlace(), atStart) << "back at the start after one second";
        for (int s = 0; s < squareCount; ++s)
            EXPECT_EQ(d.digitShown(s), bridgeOf(next)[s]) << "square " << s << " of the new bridge";
        // The fall comes 1000 ms after the wrong key and the keys come 3000 ms after that build,
        // so there are none at 3999 ms and there are keys at 4000 ms.
        d.sim.advance(2999);
        EXPECT_FALSE(d.keysShown()) << "the keys stay away for 4 s from the wrong key";
        d.sim.advance(1);
        ASSERT_TRUE(d.keysShown());
        // The new bridge gives 6, then 6 + 2 = 8, which puts her on square 1.
        d.answer({6, 8});
        EXPECT_EQ(d.heroinePlace(), 1) << "the sum starts afresh on the new bridge";
    }
}

TEST(Purasufight, TheLadderTakesHerOntoSquare33WithOnlyItsDigitSummed)
{
    std::vector<int> digits = bridgeOf({});
    digits[33] = 6;
    digits[34] = 8;
    BridgeDriver d(digits);
    d.start();
    // At 2500 ms the card is gone but the keys are not yet shown, and she is still at the start.
    d.sim.advance(titleCardMs);
    d.sim.click("purasufight", "masuimg", 33); // before the keys come: she is at the start
    EXPECT_EQ(d.heroinePlace(), 33);
    // This brings the clock to 3000 ms, when the keys come.
    d.sim.advance(keysAfterBuildMs - titleCardMs);
    // Each of squares 35..42 adds a 7 to the 4, giving eight more keys after it.
    std::vector<int> keys = {4}; // (6 + 8) mod 10
    for (int s = 35; s < squareCount; ++s)
        keys.push_back((keys.back() + 7) % 10);
    ASSERT_EQ(keys.size(), 9u) << "nine answers from square 34 to the goal";
    d.answer({keys.begin(), keys.end() - 1});
    EXPECT_EQ(d.heroinePlace(), 41);
    d.answer({keys.back()});
    EXPECT_EQ(d.heroinePlace(), 42);
    EXPECT_FALSE(d.keysShown()) << "no keys at the goal";
}

// The empty heroine place of square 33 lies over the square's top edge; it shows nothing and answers
// nothing, so the whole square must take the click.
TEST(Purasufight, EveryPixelOfSquare33TakesTheLadder)
{
    BridgeDriver d({5});
    d.start();
    d.waitForKeys();
    rt::Screen& game = d.game();
    const rt::Rect square = game.image("masuimg", 33).rect();
    ASSERT_TRUE(game.image("popimg", 33).visible());
    ASSERT_TRUE(game.image("popimg", 33).rect().contains(square.left + rt::px(10), square.top + rt::px(10)))
        << "the heroine place overlaps the square it belongs to";
    // Steps by one pixel's worth of twips and counts each pixel whose topmost control is not
    // square 33.
    int missed = 0;
    for (int y = square.top; y < square.top + square.height; y += rt::twipsPerPixel) {
        for (int x = square.left; x < square.left + square.width; x += rt::twipsPerPixel)
            missed += game.controlAt(x, y) == &game.image("masuimg", 33) ? 0 : 1;
    }
    EXPECT_EQ(missed, 0) << "pixels of square 33 that a click does not reach";

    // A click in the middle of the square's top edge falls where the empty heroine place overlaps
    // the square.
    d.sim.clickAt("purasufight", rt::toPixels(square.left) + 25, rt::toPixels(square.top));
    EXPECT_EQ(d.heroinePlace(), 33) << "a click on the top edge takes the ladder";
    EXPECT_EQ(game.controlAt(square.left + rt::px(25), square.top), &game.image("popimg", 33))
        << "the heroine standing there now takes the click herself";
}

TEST(Purasufight, TheLadderWorksOnlyWhileSheStandsAtTheStart)
{
    {
        SCOPED_TRACE("after her first step");
        BridgeDriver d({5});
        d.start();
        d.waitForKeys();
        // 5 is the first square's digit, so this right answer moves her onto square 0.
        d.press(5);
        d.sim.click("purasufight", "masuimg", 33);
        EXPECT_EQ(d.heroinePlace(), 0);
    }
    {
        SCOPED_TRACE("other squares, from the start");
        BridgeDriver d({5});
        d.start();
        d.waitForKeys();
        // The squares on either side of 33 and both ends of the bridge.
        for (int s : {0, 32, 34, 42})
            d.sim.click("purasufight", "masuimg", s);
        EXPECT_EQ(d.heroinePlace(), atStart);
    }
    {
        // She lies on the broken first square until the fall brings her back; only then is the ladder
        // hers again.
        SCOPED_TRACE("while falling, and after the fall");
        BridgeDriver d({5});
        d.start();
        d.waitForKeys();
        // 1 is wrong for a first square of 5, so she lies on the broken square 0 until the fall.
        d.press(1);
        d.sim.click("purasufight", "masuimg", 33);
        EXPECT_EQ(d.heroinePlace(), 0);
        // The fall's rebuild needs its draws; an empty list gives all 7s.
        d.queueBridge({});
        d.sim.advance(1000);
        EXPECT_EQ(d.heroinePlace(), atStart);
        d.sim.click("purasufight", "masuimg", 33);
        EXPECT_EQ(d.heroinePlace(), 33);
    }
}

TEST(Purasufight, TheGoalStopsTheClockAndTwoSecondsLaterHandsItToTheStory)
{
    const std::vector<int> digits = bridgeOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
    BridgeDriver d(digits);
    d.start();
    d.waitForKeys();
    const std::vector<int> answers = answersFor(digits);
    d.answer({answers.begin(), answers.end() - 1});
    // The keys came at 3000 ms, so the last answer lands at 7300 ms: seven ticks take 975 down to
    // 968, which is 16 minutes 8 seconds.
    d.sim.advance(4300); // the player thinks over the last square while the clock runs
    d.answer({answers.back()});
    EXPECT_EQ(d.heroinePlace(), 42);
    rt::Screen& game = d.game();
    const std::string seconds = game.label("nokoritimeyou").caption();
    const std::string minute = game.label("minute").caption();
    const std::string second = game.label("second").caption();
    EXPECT_EQ(seconds, "968") << "975 at the warp, seven whole seconds gone";
    // The hand-over comes 2000 ms after the goal, not before.
    d.sim.advance(1999);
    EXPECT_EQ(game.label("nokoritimeyou").caption(), seconds) << "the clock stands still at the goal";
    EXPECT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"purasufight"});
    d.sim.advance(1);
    ASSERT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"mesarea7"});
    // Only the story screen is still loaded after the hand-over.
    EXPECT_EQ(d.sim.loadedScreens(), std::vector<std::string>{"mesarea7"}) << "the library went with the game";
    rt::Screen& story = d.sim.screen("mesarea7");
    EXPECT_EQ(story.label("nokoritimeyou").caption(), seconds);
    EXPECT_EQ(story.label("minute").caption(), minute);
    EXPECT_EQ(story.label("second").caption(), second);
    EXPECT_EQ(minute, "16");
    EXPECT_EQ(second, "8");
}

TEST(Purasufight, TimeRunsOutToGameoverInEveryPhaseBeforeTheGoal)
{
    struct Case {
        const char* what;
        std::vector<int> keys; // pressed once the keys are shown; none: before they come
        bool waitForKeys;
    };
    const std::vector<Case> cases = {
        {"behind the title card", {}, false},
        {"answering", {}, true},
        {"on the way", {5, 2}, true},
        {"falling", {5, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BridgeDriver d({5, 7});
        d.start();
        if (c.waitForKeys)
            d.waitForKeys();
        d.answer(c.keys);
        // With no seconds left, the next countdown tick must end the run, whatever phase it is in.
        d.game().label("nokoritimeyou").setCaption("0");
        d.queueBridge({}); // for a fall that might come first
        const std::int64_t at = d.sim.now();
        // Advances one millisecond at a time for up to two seconds, so the test sees the exact
        // moment the game unloads.
        while (d.sim.isLoaded("purasufight") && d.sim.now() < at + 2000)
            d.sim.advance(1);
        EXPECT_EQ(d.sim.now() % 1000, 0) << "time-up comes with a clock tick";
        EXPECT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"gameover"});
        EXPECT_EQ(d.sim.loadedScreens(), std::vector<std::string>{"gameover"});
    }
}

} // namespace
