#pragma once
// A recorded run. The ScreenManager reports every input it delivers (the start, clicks, double clicks,
// the close box, each timer tick, the close of a message box) with its game time, and what the game did in
// answer (a window shown, a screen unloaded, a box opened, the program's end). With the seed, the inputs
// determine the whole run; the answers are kept so that a replay can check it still goes the same way.
// The text form is described in docs/recording-format.md; the parser is in recording.h.

#include "runtime/controls.h"
#include "runtime/language.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace rt {

enum class JournalKind { Start, Click, DblClick, Close, Tick, BoxClosed, Show, Unload, Box, End };

// Start to BoxClosed drive a run; the others follow from them.
constexpr bool isInput(JournalKind kind)
{
    return kind <= JournalKind::BoxClosed;
}

struct JournalEvent {
    std::int64_t ms = 0;
    JournalKind kind = JournalKind::Tick;
    std::string screen;  // empty for BoxClosed and End
    std::string control; // Click and DblClick: empty for the window itself; Tick: the timer
    int index = notAnArray;
    std::string title; // Box
    std::string text;  // Box
    friend bool operator==(const JournalEvent&, const JournalEvent&) = default;
};

class Journal {
public:
    virtual ~Journal() = default;
    virtual void record(const JournalEvent& event) = 0;
};

// The word a line uses for the kind: "click", "box".
std::string journalKindName(JournalKind kind);
// The first lines of a recording, and one line per event, each without its newline.
// A run in Japanese, the original, has no language line, as every recording made before there were others.
std::string recordingHeader(std::uint64_t seed, double speed, const Language& language = japanese());
std::string journalLine(const JournalEvent& event);

// Writes a recording as the run goes, one flushed line per event, so that a crash or a kill leaves
// every event up to it on disk. A run on the simulation host records the same way: a simulation made by
// Simulation::seededAsTheGame(screens, seed) draws as the game started with that seed, so open the file
// with that seed and set it as the manager's journal before the start.
class JournalFile : public Journal {
public:
    // Empty (with errno set) when the file cannot be written.
    static std::unique_ptr<JournalFile> open(const char* path, std::uint64_t seed, double speed,
                                             const Language& language = japanese());
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    void record(const JournalEvent& event) override;

private:
    explicit JournalFile(std::FILE* file) : m_file(file) {}
    void writeLine(const std::string& line);
    std::FILE* m_file;
};

} // namespace rt
