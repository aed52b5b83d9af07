// The battle reached and left by clicks alone: from the last story screen and from the area select,
// played by the whole-run player, on the game's own seeded draws, to the first epilogue.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/area_select.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
using namespace rt;
using testing_support::BossPlan;
using testing_support::BossResult;
using testing_support::playBossBattle;

TEST(BossRun, FromTheLastStoryScreenThroughTheBattleToTheEpilogue)
{
    struct Case {
        const char* what;
        BossPlan plan;
        std::uint64_t seed;
    };
    // Seed 7 runs both plans; seeds 12 and 13 run the fighting plan again on other draws.
    const Case cases[] = {
        {"guarding twenty times", BossPlan::GuardTwentyTimes, 7},
        {"fighting", BossPlan::Fight, 7},
        {"fighting", BossPlan::Fight, 12},
        {"fighting", BossPlan::Fight, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", seed " << c.seed);
        // The seed drives the game's own draws, so every case is repeatable.
        Simulation sim(rinne::gameScreens(), c.seed);
        // Every box closes 1.5 s after it opens, as if a player read it and clicked.
        sim.setMessageBoxDelay(1500);
        sim.start("mesarea7");
        testing_support::playStoryScreen(sim, "mesarea7");
        ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"bossbuttle"});
        // mesarea7 shows 480 (8:00); stepping into the battle costs 15 s, leaving 465.
        EXPECT_EQ(sim.screen("bossbuttle").label("nokoritimeyou").caption(), "465");
        const std::int64_t entered = sim.now();
        ASSERT_EQ(playBossBattle(sim, c.plan), BossResult::Won);
        // Prints how long the win took in simulated seconds, for reading in the test log.
        std::printf("  %s (seed %llu): won in %.1f s\n", c.what, static_cast<unsigned long long>(c.seed),
                    (sim.now() - entered) / 1000.0);
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesareaepi1"});
        EXPECT_FALSE(sim.isLoaded("bossbuttle"));
        EXPECT_FALSE(sim.isLoaded("sozai"));
    }
}

TEST(BossRun, TheAreaSelectEntersTheBattleWithItsDesignClock)
{
    Simulation sim(rinne::gameScreens());
    sim.start("maintitle");
    testing_support::warpFromTheTitle(sim, "warpbutton14");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"bossbuttle"});
    // The area select gives the battle its design clock of 335 rather than a carried value.
    EXPECT_EQ(sim.screen("bossbuttle").label("nokoritimeyou").caption(), "335");
    EXPECT_EQ(playBossBattle(sim), BossResult::Won);
}

// Too little time for the battle: the run ends on the boss's own game-over screen.
TEST(BossRun, OutOfTimeTheRunEndsOnGameover2)
{
    Simulation sim(rinne::gameScreens());
    sim.start("bossbuttle");
    // Set before the battle plays, so the player has only 60 s.
    sim.screen("bossbuttle").label("nokoritimeyou").setCaption("60");
    EXPECT_EQ(playBossBattle(sim), BossResult::TimeUp);
    // The game-over screen's text is clicked through; closing it is the last step of the run.
    testing_support::clickThroughText(sim, "gameover2");
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"gameover2"});
    sim.close("gameover2");
    EXPECT_TRUE(sim.hasEnded());
}

} // namespace
