// The addition fight inside the run: entered from the sixth story screen by its button with the clock
// carried, crossed, and left for the seventh; and entered from the area select.

#include "support/bridge_driver.h"
#include "support/area_select.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

namespace {
using namespace testing_support;
using namespace testing_support::addition_bridge;

TEST(PurasufightRun, FromTheSixthStoryScreenAcrossTheBridgeToTheSeventh)
{
    const std::vector<int> digits = bridgeOf({9, 9, 1});
    BridgeDriver d(digits);
    d.sim.start("mesarea6");
    testing_support::playStoryScreen(d.sim, "mesarea6");
    ASSERT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"purasufight"});
    EXPECT_EQ(d.game().label("nokoritimeyou").caption(), "965") << "980 less the step into the game";
    d.waitForKeys();
    d.answer(answersFor(digits));
    d.sim.advance(2000);
    ASSERT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"mesarea7"});
    rt::Screen& story = d.sim.screen("mesarea7");
    EXPECT_EQ(story.label("nokoritimeyou").caption(), "962");
    EXPECT_EQ(story.label("minute").caption(), "16");
    EXPECT_EQ(story.label("second").caption(), "2");
    EXPECT_EQ(d.sim.loadedScreens(), std::vector<std::string>{"mesarea7"});
}

TEST(PurasufightRun, TheTwelfthWarpButtonOpensTheFightWithItsOwnClock)
{
    BridgeDriver d({});
    d.sim.start("maintitle");
    testing_support::warpFromTheTitle(d.sim, "warpbutton12");
    ASSERT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"purasufight"});
    EXPECT_EQ(d.game().label("nokoritimeyou").caption(), "975");
    d.sim.advance(1000);
    EXPECT_EQ(d.game().label("minute").caption(), "16");
    EXPECT_EQ(d.game().label("second").caption(), "14");
}

} // namespace
