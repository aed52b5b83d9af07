/*
 * Provides the game's random source in two forms. SeededRandom turns a Mersenne Twister into
 * 24-bit floats and reseeds on each Randomize from the clock or the replay seed, mixed with a
 * running count. ScriptedRandom serves queued values first and then defers to a SeededRandom of
 * its own. Both turn a float into a whole draw through wholeDraw(), which checks that the result
 * lies in 0..n-1.
 */
#include "runtime/random_source.h"

#include "runtime/check.h"
#include "runtime/conversions.h"

namespace rt {

std::int32_t RandomSource::draw(std::int32_t n)
{
    return wholeDraw(Rnd(), n);
}

std::int32_t RandomSource::wholeDraw(float rnd, std::int32_t n)
{
    RT_CHECK(n > 0, "a draw needs at least one outcome");
    // Truncates rnd times n: rnd = 0.5 and n = 6 give Int(3.0), that is 3.
    const auto value = static_cast<std::int32_t>(Int(static_cast<double>(rnd) * n));
    RT_CHECK(value >= 0 && value < n, "Rnd out of [0, 1)");
    return value;
}

SeededRandom::SeededRandom(Clock clockSeed, std::optional<std::uint64_t> replaySeed)
    : m_clockSeed(std::move(clockSeed)), m_replaySeed(replaySeed)
{
    // Seeds from the replay seed, or from 0 without one, so the sequence is fixed until the first
    // Randomize.
    reseed(m_replaySeed.value_or(0));
}

float SeededRandom::Rnd()
{
    // Keeps the top 24 bits of each 32-bit output and scales them by 2^-24, so values run from 0
    // to just under 1 and each is exact in a float.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

void SeededRandom::Randomize()
{
    ++m_randomizeCount;
    if (m_replaySeed)
        reseed(*m_replaySeed * 1000003u + m_randomizeCount);
    else
        reseed(m_clockSeed() * 1000003u + m_randomizeCount); // two reseeds in one millisecond still differ
}

void SeededRandom::reseed(std::uint64_t seed)
{
    // Both 32-bit halves of the seed go into the engine, so seeds that differ only in their high
    // bits still give different sequences.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    m_engine.seed(sequence);
}

ScriptedRandom::ScriptedRandom(std::uint64_t fallbackSeed, Fallback fallback)
    : m_fallback([] { return std::uint64_t{0}; }, fallbackSeed), m_fallbackMode(fallback)
{
}

float ScriptedRandom::Rnd()
{
    if (m_script.empty())
        return m_fallback.Rnd();
    const Entry next = m_script.front();
    RT_CHECK(next.range == 0, "a scripted draw was read as a bare Rnd instead of a draw from its range");
    m_script.pop_front();
    return next.value;
}

std::int32_t ScriptedRandom::draw(std::int32_t n)
{
    // A scripted draw must be asked for with the range it was queued with; a bare value (range 0)
    // serves a draw from any range.
    if (!m_script.empty() && m_script.front().range != 0 && m_script.front().range != n) {
        // Named with both ranges: the test's script and the screen's draw disagree, and either may be wrong.
        RT_CHECK(false, "a draw from 0..%d met a scripted draw from 0..%d", n - 1, m_script.front().range - 1);
    }
    if (m_script.empty())
        return RandomSource::draw(n);
    const float value = m_script.front().value;
    m_script.pop_front();
    return wholeDraw(value, n);
}

void ScriptedRandom::Randomize()
{
    ++m_randomizeCount;
    switch (m_fallbackMode) {
    case Fallback::Steady:
        // Scripted runs stay deterministic: the fallback keeps its own sequence across reseeds.
        return;
    case Fallback::AsTheGame: m_fallback.Randomize(); return;
    }
}

void ScriptedRandom::queue(float value)
{
    RT_CHECK(value >= 0.0f && value < 1.0f, "a scripted Rnd lies in [0, 1)");
    m_script.push_back({value, 0});
}

void ScriptedRandom::queueDraw(std::int32_t result, std::int32_t range)
{
    RT_CHECK(result >= 0 && result < range, "a scripted draw lies in 0..range-1");
    // The middle of the result's interval survives single-precision rounding for any range the game uses.
    m_script.push_back({static_cast<float>((result + 0.5) / range), range});
}

void ScriptedRandom::queueDraws(const std::vector<ScriptedDraw>& draws)
{
    for (const ScriptedDraw& d : draws)
        queueDraw(d.result, d.range);
}

} // namespace rt
