// rinne-soak: plays the game on the simulation host with random but reproducible player events and
// checks its invariants after each one. A failure prints the seed, the failing event and the events
// before it; `rinne-soak --seed S --events N --trace` replays exactly that run.

#include "runtime/conversions.h"
#include "tools/soak/soak_run.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Printed, with exit code 2, on an unknown argument, a flag that needs a value but comes last, or
// a number that rt::parseNumber rejects.
const char* const usage = "Usage: rinne-soak [--seed S] [--seeds K] [--events N] [--trace]\n"
                          "  --seed S    first seed (default 1)\n"
                          "  --seeds K   soak K seeds, S to S+K-1 (default 1)\n"
                          "  --events N  events per seed (default 100000)\n"
                          "  --trace     print every event\n"
                          "  --record-failure FILE\n"
                          "              write a failing run to FILE as a recording (default soak-failure.txt)\n";

} // namespace

int main(int argc, char** argv)
{
    soak::Options options;
    // With --record-failure "" the path is empty, and a failing run then writes no recording at
    // all.
    options.failureRecording = "soak-failure.txt";
    std::uint64_t seeds = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Checked before each argv[++i], so a value-taking flag given last falls through to the
        // usage branch instead of reading past argv.
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--seed" && hasValue)
            ok = rt::parseNumber(argv[++i], options.seed);
        else if (arg == "--seeds" && hasValue)
            ok = rt::parseNumber(argv[++i], seeds);
        else if (arg == "--events" && hasValue)
            ok = rt::parseNumber(argv[++i], options.events);
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--record-failure" && hasValue)
            options.failureRecording = argv[++i];
        else
            ok = false;
        if (!ok) {
            std::fputs(usage, stderr);
            return 2;
        }
    }

    // Running totals over every seed, printed in the closing summary.
    std::int64_t events = 0, runs = 0, virtualMs = 0, boxes = 0;
    std::map<std::string, std::int64_t> screens;
    const std::uint64_t first = options.seed;
    // Plays seeds first to first+seeds-1 in turn: --seed 5 --seeds 3 runs seeds 5, 6 and 7; with
    // --seeds 0 nothing runs and the summary reports zeros.
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        options.seed = seed;
        const soak::Outcome outcome = soak::run(options);
        events += outcome.eventsPlayed;
        runs += outcome.runs;
        virtualMs += outcome.virtualMs;
        boxes += outcome.messageBoxes;
        for (const auto& [name, count] : outcome.screensShown)
            screens[name] += count;
        // The first failing seed ends the whole soak with exit code 1, so any later seeds are
        // never played.
        if (outcome.failure) {
            std::fflush(stdout);
            std::printf("FAILED: seed %llu, event %lld: %s\n", static_cast<unsigned long long>(seed),
                        static_cast<long long>(outcome.failingEvent), outcome.failure->c_str());
            std::printf("the events before it:\n");
            for (const std::string& event : outcome.lastEvents)
                std::printf("  %s\n", event.c_str());
            // failingEvent counts from zero, so one more event is needed to reach it: a failure at
            // event 41 replays 42 events.
            std::printf("replay: rinne-soak --seed %llu --events %lld --trace\n", static_cast<unsigned long long>(seed),
                        static_cast<long long>(outcome.failingEvent + 1));
            // This second hint is offered only when soak::run actually managed to write the
            // recording file.
            if (outcome.recordingWritten)
                std::printf("or: rinne-rescue --replay %s --headless\n", options.failureRecording.c_str());
            std::fflush(stdout);
            return 1;
        }
    }
    // Game time is summed in milliseconds; dividing by 3.6e6 gives hours, so 7200000 ms prints as
    // 2.0 h.
    std::printf("soak: %llu seeds from %llu, %lld events, %lld runs, %lld message boxes, %.1f h of game time\n",
                static_cast<unsigned long long>(seeds), static_cast<unsigned long long>(first),
                static_cast<long long>(events), static_cast<long long>(runs), static_cast<long long>(boxes),
                static_cast<double>(virtualMs) / 3.6e6);
    std::printf("events per screen shown:");
    // screens is a std::map, so the per-screen counts come out in name order whatever the order
    // the seeds showed them.
    for (const auto& [name, count] : screens)
        std::printf(" %s %lld", name.c_str(), static_cast<long long>(count));
    std::printf("\n");
    return 0;
}
