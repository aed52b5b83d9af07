// Valid recordings, damaged at random the ways files get damaged (cut off, bytes flipped, lines swapped,
// dropped or doubled, an over-long line let in): each one is either refused with a line and a reason,
// or replayed to an ending. Run under the sanitizers, this is the check that no file crashes the replay,
// hangs it or makes it allocate without bound.

#include "recorded_run.h"
#include "runtime/sim/headless_replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {
using namespace replay_testing;

enum class Damage { Truncate, FlipByte, SwapLines, DropLine, DoubleLine, LongLine };
constexpr Damage damages[] = {Damage::Truncate, Damage::FlipByte,   Damage::SwapLines,
                              Damage::DropLine, Damage::DoubleLine, Damage::LongLine};

std::string damage(const std::string& text, Damage kind, std::mt19937_64& random)
{
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::vector<std::string> lines = splitLines(text);
    switch (kind) {
    case Damage::Truncate: return text.substr(0, pick(text.size()));
    case Damage::FlipByte: {
        std::string flipped = text;
        flipped[pick(flipped.size())] ^= static_cast<char>(1 << pick(8));
        return flipped;
    }
    case Damage::SwapLines: std::swap(lines[pick(lines.size())], lines[pick(lines.size())]); break;
    case Damage::DropLine: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick(lines.size()))); break;
    case Damage::DoubleLine: {
        const std::size_t at = pick(lines.size());
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
        break;
    }
    case Damage::LongLine: {
        const std::size_t at = pick(lines.size());
        lines[at] += std::string(rt::RecordingLimits{}.lineBytes, '7');
        break;
    }
    }
    return joinLines(lines);
}

TEST(DamagedRecordings, AreRefusedWithALineOrReplayedToAnEnding)
{
    const RecordedRun run = recordScriptedRun(99, RunLength::FirstStoryScreen);
    const int lineCount = static_cast<int>(splitLines(run.text).size());
    // A new seed each run finds more over time; RINNE_MUTATION_SEED replays a failing one.
    const char* fixed = std::getenv("RINNE_MUTATION_SEED");
    const std::uint64_t seed = fixed ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
    SCOPED_TRACE("mutation seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    for (int round = 0; round < 600; ++round) {
        const Damage kind = damages[round % std::size(damages)];
        const std::string damaged = damage(run.text, kind, random);
        SCOPED_TRACE("round " + std::to_string(round) + ", damage " + std::to_string(static_cast<int>(kind)));
        const auto parsed = parse(damaged);
        const bool cutMidLine = kind == Damage::Truncate && (damaged.empty() || damaged.back() != '\n');
        if (const auto* error = std::get_if<rt::RecordingError>(&parsed)) {
            EXPECT_GE(error->line, 1);
            EXPECT_LE(error->line, lineCount + 2);
            EXPECT_FALSE(error->reason.empty());
            continue;
        }
        EXPECT_FALSE(cutMidLine) << "a cut line was let through";
        const rt::ReplayOutcome outcome = rt::replayHeadless(std::get<rt::Recording>(parsed), rinne::gameScreens());
        // A cut between lines is a recording killed there: it replays as far as it goes.
        EXPECT_FALSE(kind == Damage::Truncate && outcome.divergence) << outcome.divergence->reason;
        if (outcome.divergence) {
            EXPECT_GE(outcome.divergence->line, rt::firstEventLine);
            EXPECT_LE(outcome.divergence->line, lineCount + 1);
            EXPECT_FALSE(outcome.divergence->reason.empty());
        }
    }
}

} // namespace
