// The whole-run player on the cat guessing: entered on the game's own seeded draws, it watches the
// flicker, picks a cat every turn and leaves with the key for mesarea6, well within the clock.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/movemove_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
using testing_support::CatGuessingResult;
using testing_support::playCatGuessing;

TEST(MovemovePlayer, ClearsOnSeededDrawsAndLeavesForMesarea6WithTheClock)
{
    const std::uint64_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    std::vector<double> seconds;
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        sim->setMessageBoxDelay(1000);
        sim->start("movemove");
        ASSERT_EQ(sim->screen("movemove").label("nokoritimeyou").caption(), "1288");
        ASSERT_EQ(playCatGuessing(*sim), CatGuessingResult::Cleared);
        const std::int64_t tookMs = sim->now();
        EXPECT_LT(tookMs, 1'288'000);
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{"mesarea6"});
        EXPECT_EQ(sim->loadedScreens(), std::vector<std::string>{"mesarea6"});
        // The clock handed over is the game's, less the seconds played.
        EXPECT_EQ(sim->screen("mesarea6").label("nokoritimeyou").caption(), std::to_string(1288 - tookMs / 1000));
        EXPECT_TRUE(sim->messageBoxes().empty());
        seconds.push_back(static_cast<double>(tookMs) / 1000.0);
        std::printf("  seed %2llu: cleared in %.1f s\n", static_cast<unsigned long long>(seed), seconds.back());
    }
    ASSERT_FALSE(seconds.empty());
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2.0;
    std::printf("  %zu of %zu seeds cleared; game time median %.1f s, min %.1f s, max %.1f s\n", n, std::size(seeds),
                median, seconds.front(), seconds.back());
}

} // namespace
