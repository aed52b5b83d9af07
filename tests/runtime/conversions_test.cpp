/*
 * Checks the runtime's conversions and random sources against fixed examples. The conversion tests
 * cover captions parsed into numbers and printed back, rules for rounding, flooring and
 * remainders, string functions that count UTF-8 characters, and death on captions with no number.
 * The random tests check that queued scripted draws are served before seeded ones and only for the
 * range they were queued from. They also check that a replay seed makes every Randomize
 * repeatable, while without one Randomize follows the supplied clock.
 */
#include "runtime/conversions.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace rt;

TEST(Conversions, CaptionsRoundTripThroughNumbers)
{
    struct Case {
        const char* caption;
        double delta;
        const char* expected;
    };
    // The deltas take captions below zero and across 59, as a countdown or a clock would; for
    // example "3" − 8 gives "-5".
    const Case cases[] = {
        {"1785", -1, "1784"}, {"0", -1, "-1"}, {"-5", -1, "-6"}, {"3", -8, "-5"}, {"59", 1, "60"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(textNumber(c.caption) + c.delta), c.expected) << c.caption;
}

TEST(Conversions, RoundsHalvesToEvenFloorsAndKeepsTheDividendsSignInRemainders)
{
    // 2.5 rounds to 2 but 3.5 rounds to 4: a half goes to the even neighbour, as it does for
    // negative values too.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(29.74), 30);
    EXPECT_EQ(Int(2.7), 2);
    // Int floors rather than truncating, so −0.5 gives −1.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Mod(61, 60), 1);
    // The remainder takes the dividend's sign: −61 Mod 60 is −1, not 59.
    EXPECT_EQ(Mod(-1, 60), -1);
    EXPECT_EQ(Mod(-61, 60), -1);
    EXPECT_EQ(Mod(119.5, 60), 0); // operands are rounded (halves to even) first: 120 Mod 60
    // The text is rounded half to even as well, so "2.5" gives 2.
    EXPECT_EQ(textLong("2.5"), 2);
    EXPECT_EQ(textLong("-1"), -1);
}

TEST(Conversions, StringFunctionsCountCharactersNotBytes)
{
    const std::string line = "リンネは走った。";
    // Eight characters, though UTF-8 takes three bytes for each of them.
    EXPECT_EQ(Len(line), 8);
    EXPECT_EQ(Mid(line, 1, 1), "リ");
    EXPECT_EQ(Mid(line, 4, 2), "は走");
    // Mid is 1-based and clips at the end. Asking for 10 characters from 7 gives the last two, and
    // a start past the end gives "".
    EXPECT_EQ(Mid(line, 7, 10), "た。");
    EXPECT_EQ(Mid(line, 9, 1), "");
    EXPECT_EQ(Right(line, 3), "った。");
    EXPECT_EQ(Right(line, 20), line);
    // Full-width spaces count as one character each.
    EXPECT_EQ(Len("　　　　　"), 5);
    EXPECT_EQ(Len("NEXT PAGE"), 9);
}

TEST(ConversionsDeathTest, ACaptionWithoutANumberIsAProgrammingError)
{
    EXPECT_DEATH(textNumber("三十"), "caption holds no number");
    EXPECT_DEATH(textNumber(""), "caption holds no number");
    EXPECT_DEATH(numberText(0.5), "whole numbers");
}

TEST(RandomSource, DrawsCoverTheRangeAndScriptsComeFirst)
{
    ScriptedRandom random(7);
    random.queueDraw(5, 8);
    // 0 and 65535 are the two ends of a 65536-wide range.
    random.queueDraw(0, 65536);
    random.queueDraw(65535, 65536);
    EXPECT_EQ(random.draw(8), 5);
    EXPECT_EQ(random.draw(65536), 0);
    EXPECT_EQ(random.draw(65536), 65535);
    // Once the queue is empty, Rnd draws from the seed and stays within [0, 1).
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Rnd();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

// Scripted as {2, 7} and asked as draw(8), the middle of 2's interval would still give 2: the wrong
// range must fail, not pass unnoticed.
TEST(RandomSourceDeathTest, AScriptedDrawAskedFromAnotherRangeStopsTheTest)
{
    const auto scripted = [](std::vector<ScriptedDraw> draws) {
        ScriptedRandom random(7);
        random.queueDraws(draws);
        return random;
    };
    EXPECT_DEATH(scripted({{2, 7}}).draw(8), "a draw from 0..7 met a scripted draw from 0..6");
    EXPECT_DEATH(scripted({{2, 7}}).Rnd(), "read as a bare Rnd");
    ScriptedRandom bare(7);
    bare.queue(0.5f);
    // A bare value is scaled by the range: 0.5 × 8 gives 4.
    EXPECT_EQ(bare.draw(8), 4) << "a bare Rnd value serves a draw from any range";
}

TEST(RandomSource, AReplaySeedMakesEveryRandomizeRepeatable)
{
    auto sequence = [](std::uint64_t seed) {
        // The clock is fixed, so only the seed can change the draws.
        SeededRandom random([] { return std::uint64_t{12345}; }, seed);
        std::vector<std::int32_t> draws;
        for (int load = 0; load < 3; ++load) {
            random.Randomize();
            for (int i = 0; i < 5; ++i)
                draws.push_back(random.draw(1000));
        }
        return draws;
    };
    EXPECT_EQ(sequence(42), sequence(42));
    EXPECT_NE(sequence(42), sequence(43));
    // Each Randomize of a replay starts a different stream, as a reseed from the clock would.
    const auto draws = sequence(42);
    // The first five draws come after the first Randomize and the next five after the second.
    EXPECT_NE(std::vector<std::int32_t>(draws.begin(), draws.begin() + 5),
              std::vector<std::int32_t>(draws.begin() + 5, draws.begin() + 10));
}

TEST(RandomSource, WithoutAReplaySeedRandomizeFollowsTheClock)
{
    std::uint64_t clock = 1;
    // No replay seed, so each Randomize reseeds from the clock; moving the clock from 1 to 2
    // changes Rnd.
    SeededRandom random([&] { return clock; }, std::nullopt);
    random.Randomize();
    const float first = random.Rnd();
    clock = 2;
    random.Randomize();
    EXPECT_NE(random.Rnd(), first);
}

} // namespace
