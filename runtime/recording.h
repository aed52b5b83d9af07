#pragma once
// Reading a recorded run back (the format: docs/recording-format.md). A recording comes from outside
// the program, so anything may be in it: every fault is reported as one line number and reason, and
// nothing grows without bound (see the limits below).
//
//   rinne-recording 1          the format's version
//   seed 8231                  the random source's seed
//   speed 1                    the --speed it was played at (game time is what the lines hold)
//   language en                the language it was played in; without this line, Japanese
//   0 start maintitle          then one event a line: game time in ms, kind, what it concerns
//   0 show maintitle
//   4210 click maintitle Command1
//   4230 tick mesarea1 messagedisp            a timer ticked (the first tick of a wake delivers the wake)
//   9100 dblclick mesarea1 -                  "-": the window itself
//   61250 box keysearch2 "title" "text"       C-style escapes \" \\ \n \r \t inside the quotes
//   62800 boxclosed
//   ...
//   1803400 end

#include "runtime/journal.h"
#include "runtime/recorded_events.h"
#include "runtime/screen_manager.h"

#include <cstdint>
#include <cstdio>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

constexpr int recordingVersion = 1;
// Events start on this line in a recording without a language line, a line later in one with it.
constexpr int firstEventLine = 4;
// What a file may hold at most; the parser stops at the first line over either limit, so memory stays
// in proportion to the limits whatever the file.
struct RecordingLimits {
    std::size_t lineBytes = 4096;
    int lines = 1'000'000;
};

struct Recording {
    std::uint64_t seed = 0;
    double speed = 1.0;
    const Language* language = &japanese();
    // Event i is on line i + eventsFrom.
    int eventsFrom = firstEventLine;
    RecordedEvents events;
};

struct RecordingError {
    int line = 0;
    std::string reason;
};

// The names a recording may use: each built screen and the controls of its layout.
using ScreenVocabulary = std::map<std::string, std::set<std::pair<std::string, int>>, std::less<>>;
ScreenVocabulary vocabularyOf(const std::vector<ScreenEntry>& screens);

std::variant<Recording, RecordingError> parseRecording(std::istream& in, const ScreenVocabulary& vocabulary,
                                                       const RecordingLimits& limits = {});
// The same from a file open for reading: what the programs load a recording with. The browser's program
// links no C++ streams at all (their locales are a seventh of it), so loading goes through C's files.
std::variant<Recording, RecordingError> parseRecording(std::FILE* in, const ScreenVocabulary& vocabulary,
                                                       const RecordingLimits& limits = {});

} // namespace rt
