#pragma once
// The one random source of the game. Screens draw through it only (never std::rand or a generator of
// their own), so a test can script the draws and a replay can fix the seed.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace rt {

// A whole number drawn from 0..range-1, named with the range it must be asked for.
struct ScriptedDraw {
    std::int32_t result;
    std::int32_t range;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform single-precision value in [0, 1).
    virtual float Rnd() = 0;
    // Reseeds from the clock (or, in a replay, from the fixed seed).
    virtual void Randomize() = 0;

    // A whole number 0..n-1, each equally likely: Int(Rnd * n).
    virtual std::int32_t draw(std::int32_t n);

protected:
    static std::int32_t wholeDraw(float rnd, std::int32_t n);
};

// Mersenne Twister reduced to 24-bit floats, so every value is exactly representable as a float.
// With a replay seed, the k-th Randomize of the run seeds from (seed, k): the same seed and the same
// clicks at the same times give the same run.
class SeededRandom : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    SeededRandom(Clock clockSeed, std::optional<std::uint64_t> replaySeed);
    float Rnd() override;
    void Randomize() override;
    void reseed(std::uint64_t seed);

private:
    Clock m_clockSeed;
    std::optional<std::uint64_t> m_replaySeed;
    std::uint64_t m_randomizeCount = 0;
    std::mt19937 m_engine;
};

// Returns queued values first, then falls back to a seeded generator. Tests use it to say "this spin
// draws 5 of 0..21849" without depending on a generator's sequence. A scripted draw must be asked for
// with the range it names: a screen that draws from the wrong range would otherwise still be handed
// the scripted result, and the test would pass over the fault.
class ScriptedRandom : public RandomSource {
public:
    // How the fallback behaves on Randomize: tests that script draws want one steady sequence; a run
    // played on the game's own seeded source (a whole-run test, the soak) wants exactly what the game
    // does with --seed, a reseed from (seed, k) at the k-th Randomize.
    enum class Fallback { Steady, AsTheGame };
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 1, Fallback fallback = Fallback::Steady);
    float Rnd() override;
    std::int32_t draw(std::int32_t n) override;
    void Randomize() override;

    // A bare Rnd value, for the conversions that read Rnd itself; a draw takes it from any range.
    void queue(float value);
    // A draw that must be asked as draw(range) and gives `result`.
    void queueDraw(std::int32_t result, std::int32_t range);
    void queueDraws(const std::vector<ScriptedDraw>& draws);
    std::size_t pending() const { return m_script.size(); }
    // How often the game has reseeded: every game that draws reseeds as it loads.
    std::uint64_t randomizeCount() const { return m_randomizeCount; }

private:
    struct Entry {
        float value;
        std::int32_t range; // 0 for a bare Rnd value
    };
    std::deque<Entry> m_script;
    std::uint64_t m_randomizeCount = 0;
    SeededRandom m_fallback;
    Fallback m_fallbackMode;
};

} // namespace rt
