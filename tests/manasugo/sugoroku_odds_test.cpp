// The odds of the sugoroku's draws, measured over many seeded draws of the rule functions. Each share
// must lie within five standard errors of the stated odds, and the measured figures are printed so they
// can be quoted. With these counts a premium range one value too wide, a rescue threshold off by a few
// or a tint branch that never gives pink lands far outside the bounds.

#include "games/manasugo/sugoroku_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {
using namespace rinne::sugoroku;

constexpr std::uint64_t seed = 20261213;

rt::SeededRandom seededSource()
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    return source;
}

void expectShare(const char* what, long hits, long trials, double stated, const char* statedText)
{
    const double standardError = std::sqrt(stated * (1 - stated) / static_cast<double>(trials));
    const double measured = static_cast<double>(hits) / static_cast<double>(trials);
    std::printf("  %-34s %8ld in %9ld = %.6f (stated %s = %.6f, 5 SE = %.6f)\n", what, hits, trials, measured,
                statedText, stated, 5 * standardError);
    EXPECT_NEAR(measured, stated, 5 * standardError) << what << " (seed " << seed << ")";
}

TEST(SugorokuOdds, PremiumLevelsAndTheFacesOfAThrow)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    constexpr long throws = 4000000;
    std::map<PremiumLevel, long> levels;
    std::map<int, long> premiumOnDie;
    long faceCounts[dieCount][ordinaryFaceCount] = {};
    long ordinarySeventyTwos = 0;
    for (long i = 0; i < throws; ++i) {
        const Throw t = drawThrow(draw);
        ++levels[t.premiumLevel];
        for (int die = 0; die < dieCount; ++die) {
            ASSERT_LT(t.rollFaces[die], ordinaryFaceCount) << "throw " << i << " (seed " << seed << ")";
            ++faceCounts[die][t.rollFaces[die]];
            if (t.premiumLevel == PremiumLevel::OneFace && t.finalFaces[die] == premiumFace)
                ++premiumOnDie[die];
        }
        if (t.premiumLevel == PremiumLevel::None && t.finalScore == 72)
            ++ordinarySeventyTwos;
    }
    expectShare("premium level 1", levels[PremiumLevel::OneFace], throws, 15.0 / 8192, "15/8192");
    expectShare("premium level 2", levels[PremiumLevel::AllFaces], throws, 1.0 / 8192, "1/8192");
    const long ones = levels[PremiumLevel::OneFace];
    expectShare("level 1: premium face on die 0", premiumOnDie[0], ones, 3.0 / 8, "3/8");
    expectShare("level 1: premium face on die 2", premiumOnDie[2], ones, 2.0 / 8, "2/8");
    expectShare("ordinary throw of 72", ordinarySeventyTwos, levels[PremiumLevel::None], 1.0 / 216, "1/216");
    // Each die is a uniform face 0..5 before the premium overrides.
    for (int die = 0; die < dieCount; ++die) {
        for (int face = 0; face < ordinaryFaceCount; ++face) {
            const std::string what = "die " + std::to_string(die) + " face " + std::to_string(face);
            expectShare(what.c_str(), faceCounts[die][face], throws, 1.0 / 6, "1/6");
        }
    }
}

TEST(SugorokuOdds, RescueChancesPerPremiumLevel)
{
    rt::SeededRandom source = seededSource();
    constexpr long dobons = 400000;
    struct Level {
        PremiumLevel level;
        const char* what;
        double stated;
        const char* statedText;
    };
    const Level levels[] = {
        {PremiumLevel::None, "rescue after an ordinary throw", 0.0, "0"},
        {PremiumLevel::OneFace, "rescue after premium level 1", 0.3, "3/10"},
        {PremiumLevel::AllFaces, "rescue after premium level 2", 0.75, "3/4"},
    };
    for (const Level& l : levels) {
        long rescued = 0;
        for (long i = 0; i < dobons; ++i)
            rescued += dobon(l.level, source.draw(rescueDrawRange)) == DobonOutcome::Rescued ? 1 : 0;
        expectShare(l.what, rescued, dobons, l.stated, l.statedText);
    }
}

TEST(SugorokuOdds, PinkTint)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    constexpr long tints = 2000000;
    long pink = 0;
    for (long i = 0; i < tints; ++i)
        pink += drawTint(draw) == Tint::Pink ? 1 : 0;
    expectShare("pink tint", pink, tints, 31.0 / 512, "31/512");
}

} // namespace
