// The whole-run player on the key search: entered as from the warp zone, on the game's own seeded
// draws, it finds both keys well within the 1000 seconds and hands the stopped clock on to the
// sugoroku. The clock it hands on is the entry's 1000 less one second per tick before the win and
// eight per lost deal, which the player never counts itself.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/keysearch2_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
using testing_support::KeySearchResult;
using testing_support::playKeySearch;

TEST(KeySearchPlayer, ClearsOnTheGamesOwnDrawsAndCarriesTheClockOn)
{
    constexpr std::int64_t reactionMs = 300;
    constexpr std::int64_t buttonAfterMs = 1500; // from the second key to the continue button
    constexpr int penaltySeconds = 8;
    std::vector<std::int64_t> gameMs;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        sim->setMessageBoxDelay(1000);
        sim->start("keysearch2");
        const std::int64_t entered = sim->now();
        ASSERT_EQ(playKeySearch(*sim, reactionMs), KeySearchResult::Cleared);
        const std::int64_t left = sim->now();
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{"manasugo"});
        EXPECT_FALSE(sim->isLoaded("keysearch2"));
        EXPECT_FALSE(sim->isLoaded("sozai"));

        // The second key came 1.5 s before the button, and the player clicked within its reaction
        // time; the clock stopped then. The lost deals are what the ticks leave unexplained.
        const int carried = static_cast<int>(sim->screen("manasugo").label("nokoritimeyou").number());
        int lostDeals = -1;
        for (std::int64_t clearedAt : {left - buttonAfterMs - reactionMs + 1, left - buttonAfterMs}) {
            const int unexplained = 1000 - static_cast<int>((clearedAt - entered) / 1000) - carried;
            if (unexplained >= 0 && unexplained % penaltySeconds == 0)
                lostDeals = unexplained / penaltySeconds;
        }
        EXPECT_GE(lostDeals, 0) << carried << " seconds carried after " << left - entered << " ms";
        std::printf("  seed %2llu: cleared in %6.1f s of game time, %2d deals lost, %4d s carried on\n",
                    static_cast<unsigned long long>(seed), (left - entered) / 1000.0, lostDeals, carried);
        gameMs.push_back(left - entered);
    }
    std::sort(gameMs.begin(), gameMs.end());
    const std::int64_t median = (gameMs[gameMs.size() / 2 - 1] + gameMs[gameMs.size() / 2]) / 2;
    std::printf("  %zu seeds cleared; game time median %.1f s, min %.1f s, max %.1f s\n", gameMs.size(),
                median / 1000.0, gameMs.front() / 1000.0, gameMs.back() / 1000.0);
    RecordProperty("game_time_median_ms", std::to_string(median));
    RecordProperty("game_time_min_ms", std::to_string(gameMs.front()));
    RecordProperty("game_time_max_ms", std::to_string(gameMs.back()));
}

} // namespace
