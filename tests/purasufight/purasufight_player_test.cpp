// The whole-run player crossing the addition bridge on the game's own seeded draws: straight from the
// start, after a first slip that breaks a square, and taking over from a player who walked the first
// squares (and so must walk the whole bridge), it reaches mesarea7 with time left on the clock, and leaves
// nothing of the game loaded behind it.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/purasufight_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {
using testing_support::AdditionBridgeResult;
using testing_support::playAdditionBridge;
using testing_support::addition_bridge::digitShown;

constexpr int startSeconds = 975;
constexpr std::int64_t keysAfterLoadMs = 3000;
constexpr std::int64_t reactionMs = 300;

void printFigures(const char* what, std::vector<std::int64_t> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    std::printf("  %s: %zu runs, game time median %.1f s, min %.1f s, max %.1f s\n", what, ms.size(),
                ms[ms.size() / 2] / 1000.0, ms.front() / 1000.0, ms.back() / 1000.0);
}

TEST(AdditionBridgePlayer, CrossesEveryBridgeOfTheSeedsIntoTheSeventhStoryScreen)
{
    enum class Before { Nothing, Slip, WalkThreeSquares };
    struct Case {
        std::uint64_t seed;
        Before before; // what the test does by hand before the player takes over
    };
    std::vector<Case> cases;
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
        cases.push_back({seed, Before::Nothing});
    for (std::uint64_t seed : {21u, 34u, 55u, 89u, 144u})
        cases.push_back({seed, Before::Slip});
    for (std::uint64_t seed : {233u, 377u, 610u})
        cases.push_back({seed, Before::WalkThreeSquares});

    std::vector<std::int64_t> tookMs[3];
    std::set<std::vector<int>> firstBridges;
    for (const Case& c : cases) {
        const char* const beforeNames[] = {"from the title card", "after a slip", "walking on from square 2"};
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << beforeNames[static_cast<int>(c.before)]);
        auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), c.seed);
        sim->setMessageBoxDelay(1000);
        sim->start("purasufight");
        ASSERT_EQ(sim->visibleScreens(), std::vector<std::string>{"purasufight"});
        std::vector<int> bridge;
        for (int s = 0; s < testing_support::addition_bridge::squareCount; ++s)
            bridge.push_back(digitShown(sim->screen("purasufight"), s));
        firstBridges.insert(bridge);
        if (c.before != Before::Nothing) {
            sim->advance(keysAfterLoadMs);
            int lastDigit = 0;
            for (int s = 0; s < (c.before == Before::Slip ? 1 : 3); ++s) {
                const int digit = digitShown(sim->screen("purasufight"), s);
                ASSERT_GE(digit, 1);
                lastDigit = (lastDigit + digit) % 10;
                sim->click("purasufight", "numbutton", c.before == Before::Slip ? (lastDigit + 1) % 10 : lastDigit);
            }
            if (c.before == Before::Slip)
                ASSERT_EQ(digitShown(sim->screen("purasufight"), 0), testing_support::addition_bridge::brokenDigit);
            else
                ASSERT_EQ(testing_support::addition_bridge::heroinePlace(sim->screen("purasufight")), 2);
        }
        ASSERT_EQ(playAdditionBridge(*sim, reactionMs), AdditionBridgeResult::Cleared);
        const std::int64_t took = sim->now();
        tookMs[static_cast<int>(c.before)].push_back(took);
        ASSERT_EQ(sim->loadedScreens(), std::vector<std::string>{"mesarea7"});
        // The clock stopped at the goal, two seconds before the hand-over, which the player saw within
        // one reaction; it ticked once a second until then.
        const std::int64_t left = std::stoll(sim->screen("mesarea7").label("nokoritimeyou").caption());
        EXPECT_GE(left, startSeconds - took / 1000);
        EXPECT_LE(left, startSeconds - (took - 2000 - reactionMs) / 1000);
        EXPECT_TRUE(sim->messageBoxes().empty());
    }
    EXPECT_EQ(firstBridges.size(), cases.size()) << "every seed draws its own bridge";
    printFigures("from the title card", tookMs[0]);
    printFigures("after a slip", tookMs[1]);
    printFigures("walking on from square 2", tookMs[2]);
}

} // namespace
