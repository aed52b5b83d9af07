// The whole-run player on the sugoroku: warped in on the game's own seeded draws, it plays by clicks to
// the key and on into mesarea5 (or, short of time, to gameover), and the clock it hands over accounts for
// every second it ran and every penalty the board took.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/manasugo_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {
using testing_support::playSugoroku;
using testing_support::SugorokuResult;

struct Played {
    SugorokuResult result;
    double gameSeconds;   // virtual time from the title card to the end of the game
    int clockSecondsUsed; // what the game clock lost meanwhile, penalties included
};

// One seed, from the title card on, with the clock starting from `clock`.
Played playSeed(std::uint64_t seed, const char* clock)
{
    auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    sim->setMessageBoxDelay(1000);
    sim->start("manasugo");
    sim->screen("manasugo").label("nokoritimeyou").setCaption(clock);
    const int startClock = std::stoi(clock);
    const std::int64_t entered = sim->now();
    const SugorokuResult result = playSugoroku(*sim);
    Played played{result, (sim->now() - entered) / 1000.0, 0};

    int failed = 0;
    int dobons = 0;
    const rt::MessageBoxRecord* key = nullptr;
    for (const rt::MessageBoxRecord& box : sim->messageBoxes()) {
        failed += box.text == "失敗！！";
        dobons += box.text == "ドボン";
        if (box.title == "成功！！")
            key = &box;
    }
    if (result == SugorokuResult::Cleared) {
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{"mesarea5"});
        EXPECT_FALSE(sim->isLoaded("manasugo"));
        EXPECT_FALSE(sim->isLoaded("sozai"));
        if (key == nullptr) {
            ADD_FAILURE() << "cleared without the key box";
            return played;
        }
        // The clock ticks once a second from the load until the key stops it.
        const int ticks = static_cast<int>((key->openedMs - entered) / 1000);
        const int handedOver = sim->screen("mesarea5").label("nokoritimeyou").number();
        EXPECT_GT(handedOver, 0);
        EXPECT_EQ(handedOver, startClock - ticks - 45 * failed - 30 * dobons)
            << failed << " failed Challenges, " << dobons << " dobons";
        played.clockSecondsUsed = startClock - handedOver;
    } else {
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{"gameover"});
        EXPECT_FALSE(sim->isLoaded("manasugo"));
        EXPECT_EQ(key, nullptr) << "the key was won, yet the clock ran out";
        played.clockSecondsUsed = startClock;
    }
    return played;
}

void printSummary(const char* what, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    std::printf("  %s: median %.1f s, min %.1f s, max %.1f s\n", what, values[values.size() / 2], values.front(),
                values.back());
}

TEST(SugorokuPlayer, ClearsOnTheGamesOwnDrawsAndHandsTheClockOnToMesarea5)
{
    const std::uint64_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // The design clock of a warp, and one as short as a slow run might leave, which some seeds outlast.
    for (const char* clock : {"1320", "90"}) {
        std::vector<double> gameSeconds;
        std::vector<double> clockSeconds;
        int cleared = 0;
        for (std::uint64_t seed : seeds) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", clock " << clock);
            const Played played = playSeed(seed, clock);
            if (played.result != SugorokuResult::Cleared)
                continue;
            ++cleared;
            gameSeconds.push_back(played.gameSeconds);
            clockSeconds.push_back(played.clockSecondsUsed);
            std::printf("  clock %s, seed %2llu: key in %.1f s of game time, %d s off the clock\n", clock,
                        static_cast<unsigned long long>(seed), played.gameSeconds, played.clockSecondsUsed);
        }
        std::printf("  clock %s: cleared %d of %zu seeds\n", clock, cleared, std::size(seeds));
        printSummary("game time to the key", gameSeconds);
        printSummary("clock used", clockSeconds);
        if (std::string(clock) == "1320") {
            EXPECT_EQ(cleared, static_cast<int>(std::size(seeds))) << "the design clock is ample for every seed";
        }
    }
}

} // namespace
