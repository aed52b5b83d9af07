#pragma once
// Replaying a recording without a display, as fast as the game's code runs: a host whose clock is the
// recording's, whose timers tick only where the recording says a wake came, and whose message boxes
// close at their recorded times. The random source is the game's own with the recorded seed.

#include "runtime/recording.h"
#include "runtime/replay_script.h"
#include "runtime/screen_manager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct ReplayOutcome {
    enum class Ending { ProgramEnded, RecordingEnded, Diverged };
    Ending ending = Ending::RecordingEnded;
    std::int64_t endMs = 0;                    // game time of the last event played
    std::int64_t eventsPlayed = 0;             // lines of the recording replayed and matched
    std::vector<JournalEvent> screensShown;    // every show, in order
    std::vector<std::string> screensAtEnd;     // visible when the replay stopped
    std::optional<Divergence> divergence;

    // Every host plays a recording the same way and reports it so: each matched event as it comes,
    // then how the replay stood when it stopped.
    void count(const JournalEvent& event);
    void conclude(const ReplayScript& script, const ScreenManager& manager);
};

// `observe` sees each matched event with the game as it stands right after it was reported.
ReplayOutcome replayHeadless(const Recording& recording, std::vector<ScreenEntry> screens,
                             std::function<void(const JournalEvent&, ScreenManager&)> observe = {});

} // namespace rt
