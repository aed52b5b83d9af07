// The run through the sugoroku by clicks: in from the key search's continue button with its clock (a
// stand-in screen here, carrying the seconds as the key search does) or from warp button 8, the key
// won, and on into mesarea5 with the frozen clock.

#include "support/sugoroku_driver.h"

#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace testing_support;

// The screen list with a key search that only has its continue button.
std::vector<rt::ScreenEntry> withKeySearchStandIn()
{
    std::vector<rt::ScreenEntry> screens = rinne::gameScreens();
    std::erase_if(screens, [](const rt::ScreenEntry& e) { return e.name == "keysearch2"; });
    const rt::Layout layout = {rt::label("nokoritimeyou", rt::pxRect(0, 0, 40, 17), "905").hidden(),
                               rt::button("Command1", rt::pxRect(496, 408, 129, 57), "さあ張り切っていこう")};
    screens.push_back(testing_support::testEntry("keysearch2", layout, [](testing_support::TestScreen& s) {
        s.button("Command1").onClick([&s] {
            s.handOver("manasugo", [&s](rt::Screen& next) {
                next.label("nokoritimeyou").setCaption(s.label("nokoritimeyou").caption());
            });
        });
    }));
    return screens;
}

TEST(SugorokuRun, FromTheKeySearchThroughTheKeyIntoMesarea5)
{
    SugorokuDriver d(withKeySearchStandIn());
    d.sim.start("keysearch2");
    d.sim.click("keysearch2", "Command1");
    ASSERT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"manasugo"});
    EXPECT_EQ(d.caption("nokoritimeyou"), "905");
    d.sim.advance(2500);
    EXPECT_EQ(d.caption("minute"), "15");
    EXPECT_EQ(d.caption("second"), "3");

    d.throwAndWalk(roll60);
    d.throwAndWalk(roll5);
    d.throwAndWalk(roll5);
    d.challenge(100); // square 70 wins on every number but 255
    ASSERT_EQ(d.lastBox().title, "成功！！");
    const std::string clock = d.caption("nokoritimeyou");
    const std::string minute = d.caption("minute");
    const std::string second = d.caption("second");
    d.sim.advance(1500);
    d.sim.click("manasugo", "Command3");
    ASSERT_EQ(d.sim.loadedScreens(), std::vector<std::string>{"mesarea5"});
    rt::Screen& story = d.sim.screen("mesarea5");
    EXPECT_EQ(story.label("nokoritimeyou").caption(), clock);
    EXPECT_TRUE(story.label("nokoritimeyou").visible()) << "mesarea5 shows the raw seconds";
    EXPECT_EQ(story.label("minute").caption(), minute);
    EXPECT_EQ(story.label("second").caption(), second);
    d.sim.advance(30'000);
    EXPECT_EQ(story.label("nokoritimeyou").caption(), clock) << "the story clock stands still";
}

TEST(SugorokuRun, WarpButton8StartsFrom1320)
{
    rt::Simulation sim(rinne::gameScreens());
    sim.start("maintitle");
    for (int i = 0; i < 10; ++i)
        sim.click("maintitle", "Label1");
    sim.click("maintitle", "Command2");
    ASSERT_EQ(sim.screen("warpzone").button("warpbutton8").caption(), "スゴロク");
    sim.click("warpzone", "warpbutton8");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"manasugo"});
    EXPECT_EQ(sim.screen("manasugo").label("nokoritimeyou").caption(), "1320");
    sim.advance(1000);
    EXPECT_EQ(sim.screen("manasugo").label("minute").caption(), "21");
    EXPECT_EQ(sim.screen("manasugo").label("second").caption(), "59");
}

} // namespace
