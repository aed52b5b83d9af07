#pragma once
// Replaying a recording without a display, as fast as the game's code runs: a host whose clock is the
// recording's, whose timers tick only where the recording says a wake came, and whose message boxes
// close at their recorded times. The random source is the game's own with the recorded seed.

#include "runtime/recording.h"
#include "runtime/replay_script.h"
#include "runtime/screen_manager.h"

#include <functional>
#include <vector>

namespace rt {

// `observe` sees each matched event with the game as it stands right after it was reported.
ReplayOutcome replayHeadless(const Recording& recording, std::vector<ScreenEntry> screens,
                             std::function<void(const JournalEvent&, ScreenManager&)> observe = {});

} // namespace rt
