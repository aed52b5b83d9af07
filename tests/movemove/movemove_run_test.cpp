// The cat guessing in the run, played by clicks: from mesarea5 through its final button, the six cats,
// and the continue button into mesarea6 with the clock; and the warp zone's button into the game.

#include "support/area_select.h"
#include "support/story_play.h"
#include "support/cat_screen_driver.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using namespace testing_support;
using testing_support::clickThroughText;
using testing_support::playStoryScreen;

TEST(MovemoveRun, FromMesarea5ThroughTheCatsIntoMesarea6)
{
    Simulation sim(rinne::gameScreens());
    sim.start("mesarea5");
    playStoryScreen(sim, "mesarea5");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"movemove"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"movemove"});
    Screen& game = sim.screen("movemove");
    EXPECT_EQ(game.label("nokoritimeyou").caption(), "1096") << "mesarea5's 1111 less the step into the game";

    CatScreenDriver cats(sim);
    cats.startGame();
    cats.queueTurn();
    cats.pick(alwaysBomb); // one bomb on the way
    sim.advance(500 + 2000);
    cats.waitForButtons();
    for (int pick = 1; pick <= 5; ++pick)
        cats.winTurn();
    cats.pick(alwaysCat);
    sim.advance(400 + 2000);
    ASSERT_TRUE(cats.shows("Command2"));
    const std::string seconds = game.label("nokoritimeyou").caption();
    const std::string minute = game.label("minute").caption();
    const std::string second = game.label("second").caption();
    sim.click("movemove", "Command2");

    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea6"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea6"});
    Screen& next = sim.screen("mesarea6");
    EXPECT_EQ(next.label("nokoritimeyou").caption(), seconds);
    EXPECT_EQ(next.label("minute").caption(), minute);
    EXPECT_EQ(next.label("second").caption(), second);
    EXPECT_EQ(std::to_string(1096 - sim.now() / 1000), seconds);
    // The story screen's clock stands still while it is read.
    clickThroughText(sim, "mesarea6");
    sim.advance(10'000);
    EXPECT_EQ(next.label("nokoritimeyou").caption(), seconds);
    EXPECT_TRUE(next.button("Command1").visible());
}

TEST(MovemoveRun, WarpButtonTenOpensTheGameOnItsOwnClock)
{
    Simulation sim(rinne::gameScreens());
    sim.start("maintitle");
    testing_support::warpFromTheTitle(sim, "warpbutton10");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"movemove"});
    EXPECT_EQ(sim.screen("movemove").label("nokoritimeyou").caption(), "1288");
    sim.advance(1000);
    EXPECT_EQ(sim.screen("movemove").label("minute").caption(), "21");
    EXPECT_EQ(sim.screen("movemove").label("second").caption(), "27");
}

} // namespace
