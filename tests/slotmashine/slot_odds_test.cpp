// The odds of the draw, measured over many seeded draws of the rule functions. Each share must lie
// within five standard errors of the stated odds; with these counts a wrong table row (one draw value
// moved from one outcome to another) or a miss draw that leaks triples shows up far outside that.

#include "games/slotmashine/slot_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

namespace {
using namespace rinne::slot;

constexpr std::uint64_t seed = 20240613;

rt::SeededRandom seededSource()
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    return source;
}

// The symbols the reels end on: a slide parks the middle reel short of its target and steps it back.
Triple stoppedSymbols(const SpinPlan& plan)
{
    Triple shown = *plan.targets;
    if (plan.slideArmed) {
        for (int step = 0; step < 4; ++step)
            shown[1] = nextSymbol(shown[1]);
    }
    return shown;
}

void expectShare(const char* what, int hits, int trials, double stated)
{
    const double standardError = std::sqrt(stated * (1 - stated) / trials);
    const double measured = static_cast<double>(hits) / trials;
    EXPECT_NEAR(measured, stated, 5 * standardError) << what << ": " << hits << " in " << trials << " against "
                                                     << stated * trials << " expected (seed " << seed << ")";
}

TEST(SlotOdds, ControlledNormalSpin)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    constexpr int spins = 1000000;
    std::map<SpinOutcome, int> outcomes;
    for (int i = 0; i < spins; ++i)
        ++outcomes[evaluateSpin(stoppedSymbols(drawNormalSpin(draw)), ControlMode::Controlled)];
    expectShare("red triple", outcomes[SpinOutcome::HeroineClear], spins, 3.0 / 512);
    expectShare("black triple", outcomes[SpinOutcome::BlackTriple], spins, 13.0 / 512);
    expectShare("group row", outcomes[SpinOutcome::GroupRow], spins, 64.0 / 512);
    EXPECT_EQ(outcomes[SpinOutcome::AssistClear], 0);
}

TEST(SlotOdds, HighModeDraw)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    constexpr int spins = 400000;
    std::map<SpinOutcome, int> outcomes;
    for (int i = 0; i < spins; ++i) {
        const SpinPlan plan = drawHighModeSpin(draw);
        ++outcomes[evaluateSpin(stoppedSymbols(plan), plan.mode)];
    }
    expectShare("clear", outcomes[SpinOutcome::HeroineClear] + outcomes[SpinOutcome::AssistClear], spins, 4.0 / 32);
    expectShare("assist", outcomes[SpinOutcome::AssistClear], spins, 1.0 / 32);
    expectShare("new start of the mode", outcomes[SpinOutcome::BlackTriple], spins, 1.0 / 32);
    EXPECT_EQ(outcomes[SpinOutcome::GroupRow], 0);
}

TEST(SlotOdds, MissDrawNeverOffersATripleOrAGroupRow)
{
    rt::SeededRandom source = seededSource();
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    int redPairs = 0;
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const Triple t = drawMissTargets(draw);
        ASSERT_EQ(evaluateSpin(t, ControlMode::Controlled), SpinOutcome::Miss)
            << t[0] << "-" << t[1] << "-" << t[2] << " at draw " << i << " (seed " << seed << ")";
        if (t[0] == t[1] && isRed(t[0]))
            ++redPairs;
    }
    // The first two match one time in three, or by chance; the red ones are what the tease rules announce.
    EXPECT_GT(redPairs, 0);
}

} // namespace
