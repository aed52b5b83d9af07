#pragma once
// The one random source of the game. Screens draw through it only (never std::rand or a generator of
// their own), so a test can script the draws and a replay can fix the seed.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

namespace rt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform single-precision value in [0, 1).
    virtual float Rnd() = 0;
    // Reseeds from the clock (or, in a replay, from the fixed seed).
    virtual void Randomize() = 0;

    // A whole number 0..n-1, each equally likely: Int(Rnd * n).
    std::int32_t draw(std::int32_t n);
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
// draws 5" without depending on a generator's sequence.
class ScriptedRandom : public RandomSource {
public:
    // How the fallback behaves on Randomize: tests that script draws want one steady sequence; a run
    // played on the game's own seeded source (a whole-run test, the soak) wants exactly what the game
    // does with --seed, a reseed from (seed, k) at the k-th Randomize.
    enum class Fallback { Steady, AsTheGame };
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 1, Fallback fallback = Fallback::Steady);
    float Rnd() override;
    void Randomize() override;

    void queue(float value);
    // Queues the Rnd value for which Int(Rnd * n) gives `result`.
    void queueDraw(std::int32_t result, std::int32_t n);
    std::size_t pending() const { return m_script.size(); }

private:
    std::deque<float> m_script;
    SeededRandom m_fallback;
    Fallback m_fallbackMode;
};

} // namespace rt
