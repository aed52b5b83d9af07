// Whole runs, from the title's "はじめから" to the last picture and the end of the program, played by clicks
// alone as a sensible player would, on the game's own seeded random source. Each seed is one run; a run
// that loses on time must end cleanly on its game-over screen. The figures (how many runs finish inside
// the thirty minutes, the time left when the boss battle begins) are printed for the record.
//
// RINNE_WHOLE_RUN_SEEDS=N runs N seeds instead of the usual handful.

#include "app/screen_list.h"
#include "support/whole_run.h"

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
        auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), static_cast<std::uint64_t>(seed));
        const RunResult run = playWholeRun(*sim, static_cast<std::uint64_t>(seed));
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
        const auto at = [&](double q) {
            return atBoss[static_cast<std::size_t>(q * static_cast<double>(atBoss.size() - 1))];
        };
        std::printf(
            "seconds left at the boss (%zu runs reached it): min %.0f, p10 %.0f, p25 %.0f, median %.0f, p75 %.0f, "
            "p90 %.0f, max %.0f\n",
            atBoss.size(), atBoss.front(), at(0.1), at(0.25), at(0.5), at(0.75), at(0.9), atBoss.back());
    }
    for (const std::string& game : losses)
        std::printf("lost on time in %s\n", game.c_str());
    // A sensible player usually makes it; the game is meant to be won.
    EXPECT_GT(finished, 0);
}

} // namespace
