#pragma once
// A whole run, from the title's "はじめから" to the last picture and the end of the program, played by
// clicks alone as a sensible player would: the story read by clicks, the puzzle solved, the slot machine
// spun until the key, boxes opened, dice thrown and Challenges taken, the cell the answer showed picked,
// the digits added, and the boss guarded twenty times. A run that loses on time ends on its game-over
// screen, which the player reads and closes.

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

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A player reads each message box for a second and a half; the clock runs meanwhile.
inline constexpr std::int64_t readingMs = 1500;

struct RunResult {
    std::string ending;                  // "mesareaepi3", "gameover" or "gameover2"
    std::string lostOn;                  // the game whose clock ran out
    std::optional<double> secondsAtBoss; // what the clock held when the battle began
};

// After the last page of an ending the picture comes; the player looks at it, then closes the window.
inline void watchEndingAndClose(rt::Simulation& sim, const std::string& screen)
{
    clickThroughText(sim, screen);
    sim.advance(5000);
    ASSERT_TRUE(sim.isVisible(screen));
    sim.close(screen);
}

inline bool reached(rt::Simulation& sim, const char* screen)
{
    return sim.isVisible(screen);
}

// Plays a whole run on `sim` (made with Simulation::seededAsTheGame) from the title to its end, and
// closes the last window.
inline RunResult playWholeRun(rt::Simulation& game, std::uint64_t seed)
{
    RunResult run;
    rt::Simulation* sim = &game;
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

} // namespace testing_support
