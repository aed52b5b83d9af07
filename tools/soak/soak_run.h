#pragma once
// The soak: the whole game on the simulation host, fed random but reproducible player events (clicks on
// visible controls and at random points, double clicks, message boxes read for random times, the close
// box now and then, long idle stretches that let clocks run out), with the game's invariants checked
// after every event. Everything derives from one seed, so a failing run is replayed by its seed and the
// number of its events.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = 100000;
    // Print every event as it is played (for replaying a failure).
    bool trace = false;
    // Where a failing run is written as a recording (rinne-rescue --replay FILE --headless replays it);
    // empty: not written.
    std::string failureRecording;
};

struct Outcome {
    std::int64_t eventsPlayed = 0;
    std::int64_t runs = 0;      // program starts; a run ends when its last window is closed
    std::int64_t virtualMs = 0; // game time played, all runs together
    std::int64_t messageBoxes = 0;
    std::map<std::string, std::int64_t> screensShown; // events spent with each screen visible
    // The first failure: which event, what it was, and why.
    std::optional<std::string> failure;
    std::int64_t failingEvent = 0;
    std::vector<std::string> lastEvents; // the events leading to it, oldest first
    bool recordingWritten = false;       // the failing run, from its start to the failing input
};

Outcome run(const Options& options);

} // namespace soak
