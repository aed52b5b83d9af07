// Whole runs, from the title's "はじめから" to the last picture and the end of the program, played by clicks
// alone as a sensible player would, on the game's own seeded random source. Each seed is one run; a run
// that loses on time must end cleanly on its game-over screen. The figures (how many runs finish inside
// the thirty minutes, the time left when the boss battle begins) are printed for the record.
//
// RINNE_WHOLE_RUN_SEEDS=N runs N seeds instead of the usual handful.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/keysearch2_player.h"
#include "support/manasugo_player.h"
#include "support/movemove_player.h"
#include "support/puzzle_player.h"
#include "support/purasufight_player.h"
#include "support/slot_player.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// A player reads each message box for a second and a half; the clock runs meanwhile.
constexpr std::int64_t readingMs = 1500;

struct RunResult {
    std::string ending;                   // "mesareaepi3", "gameover" or "gameover2"
    std::string lostOn;                   // the game whose clock ran out
    std::optional<double> secondsAtBoss;  // what the clock held when the battle began
};

// After the last page of an ending the picture comes; the player looks at it, then closes the window.
void watchEndingAndClose(Simulation& sim, const std::string& screen)
{
    clickThroughText(sim, screen);
    sim.advance(5000);
    ASSERT_TRUE(sim.isVisible(screen));
    sim.close(screen);
}

bool reached(Simulation& sim, const char* screen)
{
    return sim.isVisible(screen);
}

RunResult playWholeRun(std::uint64_t seed)
{
    RunResult run;
    auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    sim->setMessageBoxDelay(readingMs);
    sim->start("maintitle");
    sim->click("maintitle", "Command1");

    auto story = [&](const char* screen) {
        EXPECT_TRUE(reached(*sim, screen)) << "seed " << seed << " expected " << screen;
        playStoryScreen(*sim, screen);
    };
    // Each game either clears into the next screen or loses on time.
    auto lost = [&](bool cleared, const char* game) {
        if (!cleared)
            run.lostOn = game;
        return !cleared;
    };

    story("mesarea1");
    story("mesarea2");
    playPuzzle(*sim);
    story("mesarea3");
    bool over = lost(playSlotMachine(*sim) == SlotResult::Cleared, "slotmashine");
    if (!over) {
        story("mesarea4");
        over = lost(playKeySearch(*sim) == KeySearchResult::Cleared, "keysearch2");
    }
    if (!over)
        over = lost(playSugoroku(*sim) == SugorokuResult::Cleared, "manasugo");
    if (!over) {
        story("mesarea5");
        over = lost(playCatGuessing(*sim) == CatGuessingResult::Cleared, "movemove");
    }
    if (!over) {
        story("mesarea6");
        over = lost(playAdditionBridge(*sim) == AdditionBridgeResult::Cleared, "purasufight");
    }
    if (!over) {
        story("mesarea7");
        run.secondsAtBoss = sim->screen("bossbuttle").label("nokoritimeyou").number();
        over = lost(playBossBattle(*sim) == BossResult::Won, "bossbuttle");
    }
    if (!over) {
        story("mesareaepi1");
        story("mesareaepi2");
        run.ending = "mesareaepi3";
    } else {
        run.ending = run.lostOn == "bossbuttle" ? "gameover2" : "gameover";
    }
    EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{run.ending}) << "seed " << seed;
    if (sim->isVisible(run.ending))
        watchEndingAndClose(*sim, run.ending);
    EXPECT_TRUE(sim->hasEnded()) << "seed " << seed << ": closing the last window did not end the program";
    EXPECT_TRUE(sim->loadedScreens().empty()) << "seed " << seed;
    return run;
}

int seedCount()
{
    if (const char* text = std::getenv("RINNE_WHOLE_RUN_SEEDS"))
        return std::max(1, std::atoi(text));
    return 16;
}

TEST(WholeRun, FromTheTitleToTheLastPictureOverManySeeds)
{
    const int seeds = seedCount();
    int finished = 0;
    std::vector<double> atBoss;
    std::vector<std::string> losses;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RunResult run = playWholeRun(static_cast<std::uint64_t>(seed));
        if (::testing::Test::HasFatalFailure())
            return;
        if (run.ending == "mesareaepi3")
            ++finished;
        else
            losses.push_back(run.lostOn);
        if (run.secondsAtBoss)
            atBoss.push_back(*run.secondsAtBoss);
    }
    std::sort(atBoss.begin(), atBoss.end());
    std::printf("whole runs: %d of %d finished inside the thirty minutes\n", finished, seeds);
    if (!atBoss.empty()) {
        std::printf("seconds left at the boss: min %.0f, median %.0f, max %.0f (%zu runs reached it)\n", atBoss.front(),
                    atBoss[atBoss.size() / 2], atBoss.back(), atBoss.size());
    }
    for (const std::string& game : losses)
        std::printf("lost on time in %s\n", game.c_str());
    // A sensible player usually makes it; the game is meant to be won.
    EXPECT_GT(finished, 0);
}

} // namespace
