// The close box at any moment of a run ends the program at once, whatever the game was doing: loading
// and unloading, typing, spinning, a failure sequence, a battle exchange. Whole runs are replayed on
// their seeds and cut short by the player closing the window at moments spread over the run; each must
// leave nothing loaded and no window open (and, under the leak checker, nothing allocated).

#include "app/screen_list.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Thrown out of the player once the window is closed: the run is over and the players have nothing
// left to look at.
struct ClosedByThePlayer {};

constexpr std::uint64_t seeds[] = {3, 8};
constexpr int momentsPerSeed = 100;

TEST(ClosingMidRun, EndsTheProgramAtEveryMomentOfAWholeRun)
{
    for (const std::uint64_t seed : seeds) {
        // The run's length in game time, played to its end once.
        auto whole = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        playWholeRun(*whole, seed);
        const std::int64_t runMs = whole->now();
        ASSERT_TRUE(whole->hasEnded());

        std::vector<std::string> closedOn;
        for (int k = 0; k < momentsPerSeed; ++k) {
            const std::int64_t atMs = runMs * (2 * k + 1) / (2 * momentsPerSeed);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", closed at " + std::to_string(atMs) + " ms");
            auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
            sim->interruptAt(atMs, [&] {
                const std::vector<std::string> shown = sim->visibleScreens();
                ASSERT_EQ(shown.size(), 1u);
                closedOn.push_back(shown.front());
                sim->close(shown.front());
                throw ClosedByThePlayer{};
            });
            try {
                playWholeRun(*sim, seed);
                ADD_FAILURE() << "the run ended before the moment it was to be closed";
            } catch (const ClosedByThePlayer&) {
            }
            EXPECT_TRUE(sim->hasEnded());
            EXPECT_TRUE(sim->loadedScreens().empty());
            EXPECT_EQ(sim->openWindowCount(), 0);
        }
        // The moments fall on many screens, not just the long ones.
        std::sort(closedOn.begin(), closedOn.end());
        closedOn.erase(std::unique(closedOn.begin(), closedOn.end()), closedOn.end());
        std::string screens;
        for (const std::string& name : closedOn)
            screens += " " + name;
        std::printf("seed %llu: %d closes over %lld ms of game time, on%s\n", static_cast<unsigned long long>(seed),
                    momentsPerSeed, static_cast<long long>(runMs), screens.c_str());
        EXPECT_GE(closedOn.size(), 5u);
    }
}

} // namespace
