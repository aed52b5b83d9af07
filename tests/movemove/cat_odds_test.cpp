// Where the cats end up. The swap shuffle is biased, so the chance of a cat differs from cell to cell;
// the measured shares over many seeded shuffles must lie within five standard errors of the exact
// chances, worked out here by following each piece's position through the ten swaps. An unbiased
// shuffle, or swaps in another order, would put every cell near the same share and fail.

#include "games/movemove/cat_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {
using namespace rinne::cats;

constexpr std::uint64_t seed = 20261213;
using Chances = std::array<double, cellCount>;

// The chance that the piece starting in `start` ends in each cell after swapShuffle.
Chances whereAPieceEnds(int start)
{
    Chances at{};
    at[static_cast<std::size_t>(start)] = 1.0;
    for (std::size_t i = 0; i < cellCount; ++i) {
        const double fromHere = at[i];
        for (std::size_t k = 0; k < cellCount; ++k)
            at[k] = k == i ? 1.0 / cellCount : at[k] * (cellCount - 1) / cellCount + fromHere / cellCount;
    }
    return at;
}

Chances exactCatChances(int quota)
{
    Chances cat{};
    for (int start = bombsPerTurn(quota); start < cellCount; ++start) {
        const Chances piece = whereAPieceEnds(start);
        for (std::size_t k = 0; k < cellCount; ++k)
            cat[k] += piece[k];
    }
    return cat;
}

TEST(CatOdds, TheAnswerPutsCatsInSomeCellsMoreOftenThanInOthers)
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };
    constexpr int turns = 200000;
    for (int quota : {6, 5, 1}) {
        std::array<int, cellCount> cats{};
        for (int t = 0; t < turns; ++t) {
            Cells cells = startingCells(quota);
            swapShuffle(cells, draw);
            for (std::size_t k = 0; k < cellCount; ++k)
                cats[k] += cells[k] == Piece::Cat ? 1 : 0;
        }
        const Chances exact = exactCatChances(quota);
        std::printf("quota %d, %d cat(s), share of turns with a cat per cell (measured / exact):\n", quota,
                    cellCount - bombsPerTurn(quota));
        for (std::size_t k = 0; k < cellCount; ++k) {
            const double measured = static_cast<double>(cats[k]) / turns;
            std::printf("  cell %zu: %.4f / %.4f\n", k, measured, exact[k]);
            const double standardError = std::sqrt(exact[k] * (1 - exact[k]) / turns);
            EXPECT_NEAR(measured, exact[k], 5 * standardError)
                << "quota " << quota << ", cell " << k << " (seed " << seed << ")";
        }
    }
}

} // namespace
