// The boss's life and the charge gains, measured over many seeded draws of the rule functions. Each
// share must lie within five standard errors of the stated odds; a table row moved by one draw value
// (1 % of the draws) lies far outside that with these counts.

#include "games/bossbuttle/boss_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>

namespace {
using namespace rinne::boss;

constexpr std::uint64_t seed = 20261213;
constexpr int trials = 400000;

rt::SeededRandom seededSource()
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    return source;
}

void expectShare(const char* what, int hits, double stated)
{
    const double standardError = std::sqrt(stated * (1 - stated) / trials);
    const double measured = static_cast<double>(hits) / trials;
    std::printf("  %-14s measured %7.4f %%, stated %5.1f %% (%d in %d, seed %llu)\n", what, 100 * measured,
                100 * stated, hits, trials, static_cast<unsigned long long>(seed));
    EXPECT_NEAR(measured, stated, 5 * standardError)
        << what << ": " << hits << " in " << trials << " (seed " << seed << ")";
}

TEST(BossOdds, EnemyLife)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    std::map<std::int16_t, int> lives;
    for (int i = 0; i < trials; ++i)
        ++lives[drawEnemyLife(draw)];
    EXPECT_EQ(lives.size(), 3u);
    expectShare("life 500", lives[500], 0.05);
    expectShare("life 777", lives[777], 0.28);
    expectShare("life 900", lives[900], 0.67);
}

TEST(BossOdds, ChargeGains)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    std::map<std::int16_t, int> gains;
    for (int i = 0; i < trials; ++i) {
        BattleState state;
        ++gains[chargePower(state, draw)];
    }
    EXPECT_EQ(gains.size(), 3u);
    expectShare("gain 1", gains[1], 0.75);
    expectShare("gain 2", gains[2], 0.20);
    expectShare("gain 3", gains[3], 0.05);
}

} // namespace
