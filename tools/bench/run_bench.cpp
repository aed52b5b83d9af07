// Wall time of a whole simulated run, title to the last picture, played by the test players
// (support/whole_run.h) on the game's own seeded random source, as --seed plays it. Only runs that end
// in the rescue count, the longest kind: the seeds are picked before timing, and the iterations cycle
// through them.
//
//   sim-bench --benchmark_filter=wholeRun

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/shortest_solve.h"
#include "support/whole_run.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {
using rt::Simulation;

struct Played {
    testing_support::RunResult result;
    std::int64_t gameMs = 0;
};

Played play(std::uint64_t seed)
{
    std::unique_ptr<Simulation> sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    Played played{testing_support::playWholeRun(*sim, seed), 0};
    played.gameMs = sim->now();
    return played;
}

const std::vector<std::uint64_t>& rescueSeeds()
{
    static const std::vector<std::uint64_t> seeds = [] {
        std::vector<std::uint64_t> found;
        for (std::uint64_t seed = 1; seed <= 400 && found.size() < 16; ++seed) {
            if (play(seed).result.ending == "mesareaepi3")
                found.push_back(seed);
        }
        return found;
    }();
    return seeds;
}

void wholeRun(benchmark::State& state)
{
    testing_support::shortestSolve(); // the player's own thinking, done once
    const std::vector<std::uint64_t>& seeds = rescueSeeds();
    if (seeds.empty()) {
        state.SkipWithError("no seed up to 400 plays a run to the rescue");
        return;
    }
    std::size_t next = 0;
    std::int64_t gameMs = 0;
    for (auto _ : state) {
        const std::uint64_t seed = seeds[next++ % seeds.size()];
        const Played played = play(seed);
        if (played.result.ending != "mesareaepi3") {
            state.SkipWithError(("seed " + std::to_string(seed) + " did not end in the rescue this time").c_str());
            return;
        }
        gameMs += played.gameMs;
    }
    // The game time a run took, for a sense of how much play the figure covers.
    state.counters["game_s"] = static_cast<double>(gameMs) / 1e3 / static_cast<double>(state.iterations());
    state.counters["seeds"] = static_cast<double>(seeds.size());
}
BENCHMARK(wholeRun)->Unit(benchmark::kMillisecond);

// The puzzle player's search for its solve, done once per process and left out of the run above: it is
// the player thinking, not the game.
void puzzlePlayersSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(testing_support::searchShortestSolve());
}
BENCHMARK(puzzlePlayersSearch)->Unit(benchmark::kMillisecond);

} // namespace
