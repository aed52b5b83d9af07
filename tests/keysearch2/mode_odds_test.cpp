// The board mode's chances, measured over many seeded failures of the board itself: deal, open boxes
// until the deal fails, note the mode the failure drew. The simulated player leaves keys alone (empty
// boxes first, then bombs), so every deal fails and each failure makes exactly one mode draw. Each
// share must lie within five standard errors of the table's chance; a threshold moved by one draw in
// the often-visited modes, or a mode that should never follow showing up, falls far outside that.

#include "games/keysearch2/key_search_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {
using namespace rinne::keysearch;

constexpr std::uint64_t seed = 20240917;
constexpr int failures = 300000;

// The chances of the table, out of 128.
constexpr std::array<std::array<int, modeCount>, modeCount> stated = {{
    {96, 16, 16, 0, 0},
    {32, 64, 0, 16, 16},
    {96, 16, 16, 0, 0},
    {32, 32, 0, 64, 0},
    {64, 64, 0, 0, 0},
}};

int openFirst(const KeySearchBoard& board, BoxContent wanted)
{
    for (int b = 0; b < boxCount; ++b) {
        if (board.canOpen(b) && board.boxContent(b) == wanted)
            return b;
    }
    return -1;
}

// Every mode deals at least twenty empty boxes and bombs together, so the deal fails before the
// player runs out of them.
void failOneDeal(KeySearchBoard& board, const Draw& draw)
{
    for (;;) {
        int box = openFirst(board, BoxContent::Empty);
        if (box < 0)
            box = openFirst(board, BoxContent::Bomb);
        ASSERT_GE(box, 0) << "only keys left";
        if (board.openBox(box, draw) == OpenOutcome::Failed)
            return;
    }
}

TEST(KeySearchOdds, ModeTransitionsOverManyFailures)
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    int modeDraws = 0;
    const Draw draw = [&](std::int32_t n) {
        if (n == modeDrawRange)
            ++modeDraws;
        return source.draw(n);
    };

    std::array<std::array<int, modeCount>, modeCount> counts{};
    KeySearchBoard board;
    for (int i = 0; i < failures; ++i) {
        const int from = board.boardMode();
        board.setupBoard(draw);
        modeDraws = 0;
        failOneDeal(board, draw);
        ASSERT_EQ(modeDraws, 1) << "failure " << i << " in mode " << from << " (seed " << seed << ")";
        ++counts[static_cast<std::size_t>(from)][static_cast<std::size_t>(board.boardMode())];
    }

    std::printf("board mode transitions over %d failures (seed %llu): measured share / stated share\n", failures,
                static_cast<unsigned long long>(seed));
    for (int m = 0; m < modeCount; ++m) {
        const auto& row = counts[static_cast<std::size_t>(m)];
        int total = 0;
        for (int c : row)
            total += c;
        std::printf("  from %d (%6d failures):", m, total);
        ASSERT_GT(total, 1000) << "mode " << m << " visited too rarely to measure (seed " << seed << ")";
        for (int n = 0; n < modeCount; ++n) {
            const int hits = row[static_cast<std::size_t>(n)];
            const double chance = stated[static_cast<std::size_t>(m)][static_cast<std::size_t>(n)] / 128.0;
            const double measured = static_cast<double>(hits) / total;
            std::printf("  ->%d %.4f/%.4f", n, measured, chance);
            if (chance == 0) {
                EXPECT_EQ(hits, 0) << m << " -> " << n << " never happens (seed " << seed << ")";
                continue;
            }
            const double standardError = std::sqrt(chance * (1 - chance) / total);
            EXPECT_NEAR(measured, chance, 5 * standardError)
                << m << " -> " << n << ": " << hits << " in " << total << " (seed " << seed << ")";
        }
        std::printf("\n");
    }
}

} // namespace
