// The digit odds of the bridge, measured over many seeded bridges. Each share must lie within five
// standard errors of the stated odds; a threshold moved by one draw value shifts a share by 1/100,
// far outside that band at this count.

#include "games/purasufight/bridge_rules.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {
using namespace rinne::purasufight;

constexpr std::uint64_t seed = 20261213;

TEST(DigitOdds, SquaresShowEachDigitAtItsStatedShare)
{
    rt::SeededRandom source([] { return std::uint64_t{0}; }, std::nullopt);
    source.reseed(seed);
    const Draw draw = [&](std::int32_t n) { return source.draw(n); };

    constexpr int bridges = 25000;
    std::array<int, 10> counts{};
    Bridge bridge;
    for (int b = 0; b < bridges; ++b) {
        bridge.build(draw);
        for (int s = 0; s < squareCount; ++s)
            ++counts.at(bridge.squareDigit(s));
    }
    constexpr int squares = bridges * squareCount;
    EXPECT_EQ(counts[0], 0) << "no square shows 0";

    const std::array<double, 10> statedPercent = {0, 3, 4, 10, 6, 3, 15, 25, 24, 10};
    std::printf("digit odds over %d squares (seed %llu):\n", squares, static_cast<unsigned long long>(seed));
    for (int digit = 1; digit <= 9; ++digit) {
        const double stated = statedPercent[digit] / 100;
        const double measured = static_cast<double>(counts[digit]) / squares;
        const double standardError = std::sqrt(stated * (1 - stated) / squares);
        std::printf("  digit %d: %7.3f %% measured, %2.0f %% stated, %+5.2f standard errors\n", digit, 100 * measured,
                    100 * stated, (measured - stated) / standardError);
        EXPECT_NEAR(measured, stated, 5 * standardError) << "digit " << digit << " (seed " << seed << ")";
    }
}

} // namespace
