#pragma once
// The command-line side of recorded runs: reading a recording for --replay, and saying how a replay
// went. Exit statuses: 0 the replay went as recorded, 2 the file is refused, 3 the replay diverged.

#include "runtime/recording.h"
#include "runtime/sim/headless_replay.h"

#include <optional>

namespace rinne {

constexpr int replayDiverged = 3;

// Prints one line naming the file, the line and the reason when the file is refused.
std::optional<rt::Recording> loadRecording(const char* path);
// Prints the screens visited and how the replay ended; returns the exit status.
int reportReplay(const rt::Recording& recording, const rt::ReplayOutcome& outcome);

} // namespace rinne
