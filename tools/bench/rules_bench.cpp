// How many slot-machine START draws and sugoroku throws the rules settle per second, drawing from the
// game's own seeded random source, as the screens do.

#include "games/manasugo/sugoroku_rules.h"
#include "games/slotmashine/slot_rules.h"
#include "runtime/random_source.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

rt::SeededRandom seededSource()
{
    return rt::SeededRandom([] { return std::uint64_t{1}; }, std::uint64_t{20261213});
}

// One START: the spin draw, then whatever the plan draws. One spin in sixteen runs in the
// high-probability mode, which draws differently.
void slotDrawSpin(benchmark::State& state)
{
    rt::SeededRandom random = seededSource();
    const rinne::slot::Draw draw = [&random](std::int32_t n) { return random.draw(n); };
    std::uint32_t spin = 0;
    for (auto _ : state) {
        const bool highMode = (++spin & 15u) == 0;
        const rinne::slot::SpinPlan plan = rinne::slot::drawSpin(highMode, draw(rinne::slot::spinDrawRange), draw);
        benchmark::DoNotOptimize(plan);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(slotDrawSpin);

// One Diceroll: both face sets, the spin length and the premium draws, scored.
void sugorokuThrow(benchmark::State& state)
{
    rt::SeededRandom random = seededSource();
    const rinne::sugoroku::Draw draw = [&random](std::int32_t n) { return random.draw(n); };
    for (auto _ : state) {
        const rinne::sugoroku::Throw thrown = rinne::sugoroku::drawThrow(draw);
        benchmark::DoNotOptimize(thrown);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(sugorokuThrow);

} // namespace
