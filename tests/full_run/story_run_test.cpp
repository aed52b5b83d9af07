// A new run played from the title screen by clicks alone, as far as the next story screen after the slot
// machine: the story, the puzzle door, the slot machine under the clock, and the clock carried on.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/puzzle_player.h"
#include "support/slot_driver.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::playPuzzle;
using testing_support::playStoryScreen;

TEST(StoryRun, FromTheTitleThroughThePuzzleAndTheSlotMachineToTheNextStoryScreen)
{
    Simulation sim(rinne::gameScreens());
    sim.setMessageBoxDelay(1500); // the player reads each box for a moment; the clock runs meanwhile
    sim.start("maintitle");
    sim.click("maintitle", "Command1");
    playStoryScreen(sim, "mesarea1");
    playStoryScreen(sim, "mesarea2");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"ninepazzle"});
    playPuzzle(sim, 0);
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea3"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea3"}) << "the puzzle let the library go";
    playStoryScreen(sim, "mesarea3");

    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"slotmashine"});
    Screen& slot = sim.screen("slotmashine");
    EXPECT_EQ(slot.label("nokoritimeyou").caption(), "1785") << "thirty minutes less the step into the game";
    sim.advance(2500);
    using namespace testing_support;
    sim.random().queueDraws({{21850, spinRange}, {65, targetRange}, {30, teaseRange}});
    sim.click("slotmashine", "start_b");
    for (int reel = 0; reel < 3; ++reel) {
        sim.advance(400);
        sim.click("slotmashine", "stop_b");
    }
    ASSERT_FALSE(sim.messageBoxes().empty());
    EXPECT_EQ(sim.messageBoxes().back().title, "ゲームクリア");
    const std::string seconds = slot.label("nokoritimeyou").caption();
    const std::string minute = slot.label("minute").caption();
    const std::string second = slot.label("second").caption();
    sim.advance(5000);
    EXPECT_EQ(slot.label("nokoritimeyou").caption(), seconds) << "the clock stopped at the clear";
    ASSERT_TRUE(slot.button("Command1").visible());
    sim.click("slotmashine", "Command1");

    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea4"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea4"});
    Screen& next = sim.screen("mesarea4");
    EXPECT_EQ(next.label("nokoritimeyou").caption(), seconds);
    EXPECT_EQ(next.label("minute").caption(), minute);
    EXPECT_EQ(next.label("second").caption(), second);
    // 2.5 s of title card, three 400 ms stops and a 1.5 s box: five whole seconds went by in the game.
    EXPECT_EQ(seconds, "1780");
}

} // namespace
