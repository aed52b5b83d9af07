#pragma once
// The command-line side of recorded runs: reading a recording for --replay, and saying how a replay
// went. Exit statuses: 0 the replay went as recorded, 2 the file is refused, 3 the replay diverged.

#include "app/options.h"
#include "runtime/game_speed.h"
#include "runtime/journal.h"
#include "runtime/recording.h"
#include "runtime/sim/headless_replay.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace rinne {

constexpr int replayDiverged = 3;

// Prints one line naming the file, the line and the reason when the file is refused.
std::optional<rt::Recording> loadRecording(const char* path);
// What a run starts from, on either program: the recording --replay names (whose seed the run takes),
// or the file --record names, opened with the seed the run will use (`chosenSeed` when none was given,
// for a recorded run must replay its draws). False, after one line on stderr, when the program should
// not start (exit status 2). The run's speed is --speed, else the recording's, else the game's own.
struct RunFiles {
    std::optional<rt::Recording> recording;
    std::unique_ptr<rt::JournalFile> journal;
    double speed = rt::GameSpeed::slowest;
};
bool openRunFiles(Options& options, std::uint64_t chosenSeed, RunFiles& files);

// Prints the screens visited and how the replay ended; returns the exit status.
int reportReplay(const rt::Recording& recording, const rt::ReplayOutcome& outcome);

} // namespace rinne
