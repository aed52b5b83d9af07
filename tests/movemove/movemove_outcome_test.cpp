// What a confirmed pick leads to, on the simulation host: a bomb's banner and the streak started
// again, the clear with its banner, key and continue button, and time-up from every phase.

#include "support/cat_screen_driver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace rt;
using namespace testing_support;

class MovemoveOutcome : public testing::Test {
protected:
    void SetUp() override { sim.start("movemove"); }
    Screen& game() { return sim.screen("movemove"); }
    std::string quota() { return game().label("Label3").caption(); }
    Simulation sim{rinne::gameScreens()};
    CatScreenDriver cats{sim};
};

// Five cats, then a bomb on the sixth pick: the banner 0.5 s after "ＯＫ", gone 2 s later with the
// streak back at 6 and a board of seven bombs dealt. The bomb costs no time beyond its waits.
TEST_F(MovemoveOutcome, ABombOnTheSixthPickStartsTheStreakAgain)
{
    cats.startGame();
    for (int pick = 1; pick <= 5; ++pick)
        cats.winTurn();
    EXPECT_EQ(quota(), "1");
    cats.queueTurn();
    cats.pick(alwaysBomb);
    sim.advance(499);
    EXPECT_FALSE(cats.shows("Image2"));
    sim.advance(1);
    EXPECT_TRUE(cats.shows("Image2"));
    EXPECT_EQ(cats.markedCell(), alwaysBomb);
    EXPECT_EQ(quota(), "1");
    sim.advance(1999);
    EXPECT_TRUE(cats.shows("Image2"));
    EXPECT_EQ(sim.random().pending(), 61u) << "no turn dealt yet";
    sim.advance(1);
    EXPECT_FALSE(cats.shows("Image2"));
    EXPECT_EQ(quota(), "6");
    EXPECT_EQ(cats.markedCell(), -1);
    EXPECT_EQ(sim.random().pending(), 50u) << "the next turn is dealt at once";
    cats.waitForButtons();
    cats.pick(alwaysBomb);
    EXPECT_EQ(cats.board(), "BBBBBBBCCC");

    // Only the seconds that went by came off the clock.
    const double elapsedSeconds = static_cast<double>(sim.now() / 1000);
    EXPECT_EQ(game().label("nokoritimeyou").number(), 1288 - elapsedSeconds);
}

// The sixth cat: 400 ms later the quota reads 0, 2 s after that the Win banner, key 4 and the
// continue button; the clock keeps running until the player leaves, and the clock goes with them.
TEST_F(MovemoveOutcome, SixCatsWinTheKeyAndTheClockRunsUntilThePlayerLeaves)
{
    cats.startGame();
    for (int pick = 1; pick <= 5; ++pick)
        cats.winTurn();
    cats.pick(alwaysCat);
    sim.advance(400);
    EXPECT_EQ(quota(), "0");
    EXPECT_EQ(cats.markedCell(), -1);
    EXPECT_EQ(cats.board(), "BBBBBBBBBC") << "the cells stay revealed";
    sim.advance(1999);
    EXPECT_FALSE(cats.shows("Command2"));
    sim.advance(1);
    EXPECT_TRUE(cats.shows("Image4"));
    EXPECT_TRUE(cats.shows("Image5"));
    EXPECT_TRUE(cats.shows("Command2"));
    EXPECT_EQ(game().image("Image4").picture(), libraryPicture("hanmark", 1));
    EXPECT_FALSE(cats.shows("idou", 0));
    EXPECT_FALSE(cats.shows("Command1"));

    const double before = game().label("nokoritimeyou").number();
    sim.advance(3000);
    EXPECT_EQ(game().label("nokoritimeyou").number(), before - 3);
    // The hotspot is still there, and does nothing that shows.
    sim.clickAt("movemove", 10, 450);
    sim.advance(1000);
    EXPECT_EQ(sim.random().pending(), 0u);

    const std::string seconds = game().label("nokoritimeyou").caption();
    const std::string minute = game().label("minute").caption();
    const std::string second = game().label("second").caption();
    sim.click("movemove", "Command2");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea6"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea6"}) << "the library went with the game";
    EXPECT_EQ(sim.screen("mesarea6").label("nokoritimeyou").caption(), seconds);
    EXPECT_EQ(sim.screen("mesarea6").label("minute").caption(), minute);
    EXPECT_EQ(sim.screen("mesarea6").label("second").caption(), second);
}

// Time-up hands over to gameover whatever the game is doing; the clock is set to run out at the next
// tick once the phase is reached.
TEST_F(MovemoveOutcome, TimeUpReachesGameOverFromEveryPhase)
{
    struct Phase {
        const char* name;
        std::function<void(Simulation&, CatScreenDriver&)> reach;
    };
    const Phase phases[] = {
        {"title card", [](Simulation&, CatScreenDriver&) {}},
        {"shuffle",
         [](Simulation& s, CatScreenDriver& c) {
             c.queueTurn({.extraTicks = 19});
             s.advance(2500 + 400 + 150);
         }},
        {"covered",
         [](Simulation& s, CatScreenDriver& c) {
             c.queueTurn();
             s.advance(2500 + 400 + 7 * 150 + 1);
         }},
        {"choosing", [](Simulation&, CatScreenDriver& c) { c.startGame(); }},
        {"marked",
         [](Simulation& s, CatScreenDriver& c) {
             c.startGame();
             s.click("movemove", "idou", 3);
         }},
        {"cat's wait",
         [](Simulation&, CatScreenDriver& c) {
             c.startGame();
             c.pick(alwaysCat);
         }},
        {"bomb",
         [](Simulation& s, CatScreenDriver& c) {
             c.startGame();
             c.pick(alwaysBomb);
             s.advance(600);
         }},
        {"cleared",
         [](Simulation& s, CatScreenDriver& c) {
             c.startGame();
             for (int pick = 1; pick <= 5; ++pick)
                 c.winTurn();
             c.pick(alwaysCat);
             s.advance(2400);
         }},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        Simulation run(rinne::gameScreens());
        run.start("movemove");
        CatScreenDriver driver(run);
        phase.reach(run, driver);
        ASSERT_EQ(run.visibleScreens(), std::vector<std::string>{"movemove"});
        run.screen("movemove").label("nokoritimeyou").setCaption("0");
        run.advance(1000);
        EXPECT_EQ(run.visibleScreens(), std::vector<std::string>{"gameover"});
        EXPECT_FALSE(run.isLoaded("movemove"));
        EXPECT_FALSE(run.isLoaded("sozai"));
    }
}

} // namespace
