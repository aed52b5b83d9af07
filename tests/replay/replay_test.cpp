// A run recorded on the simulation host replays headless event for event: the same screens, boxes and
// clock values after every line; a recording cut short replays up to its cut; and a recording the game
// no longer follows stops at the first line it cannot reproduce, saying why.

#include "recorded_run.h"
#include "runtime/sim/headless_replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {
using namespace replay_testing;
using rt::ReplayOutcome;

// The outcome of a replay, with a snapshot after each replayed event. The snapshots are in the
// same form RecordingSink keeps, so the two lists compare entry by entry.
struct Replayed {
    ReplayOutcome outcome;
    std::vector<std::string> snapshots;
};

// Parses the text and replays it headless. A refused text records a test failure and returns an
// empty Replayed with no snapshots. The expectation's message reads error->line only when the
// expectation fails, that is when error is set.
Replayed replay(const std::string& text)
{
    auto parsed = parse(text);
    const auto* error = std::get_if<rt::RecordingError>(&parsed);
    EXPECT_EQ(error, nullptr) << "line " << error->line << ": " << error->reason;
    if (error)
        return {};
    Replayed replayed;
    // The callback gets each event with the manager after that event is applied, and snapshots it
    // exactly as the recording did.
    replayed.outcome = rt::replayHeadless(std::get<rt::Recording>(parsed), rinne::gameScreens(),
                                          [&](const rt::JournalEvent& event, rt::ScreenManager& manager) {
                                              replayed.snapshots.push_back(snapshot(event, manager));
                                          });
    return replayed;
}

// A whole run, title to the last picture. RINNE_KEEP_RECORDING=FILE keeps it there, to time a replay.
const RecordedRun& wholeRun()
{
    // Recorded once per test process with seed 3 and shared by every test below. Each test copies
    // the text before editing it.
    static const RecordedRun run = [] {
        RecordedRun recorded = recordScriptedRun(3, RunLength::Whole);
        if (const char* path = std::getenv("RINNE_KEEP_RECORDING"))
            std::ofstream(path, std::ios::binary) << recorded.text;
        return recorded;
    }();
    return run;
}

TEST(Replay, AWholeRecordedRunReplaysWithTheSameScreensBoxesAndClockAfterEveryEvent)
{
    const RecordedRun& run = wholeRun();
    // These guards make sure the run reaches the last picture and holds boxes; otherwise the
    // comparison below would prove less.
    ASSERT_NE(run.text.find(" show mesareaepi3"), std::string::npos) << "the run reaches the last picture";
    ASSERT_NE(run.text.find(" box slotmashine "), std::string::npos) << "the run holds message boxes";
    const Replayed replayed = replay(run.text);
    EXPECT_EQ(replayed.outcome.ending, ReplayOutcome::Ending::ProgramEnded);
    EXPECT_FALSE(replayed.outcome.divergence.has_value());
    // The sizes are checked first so the loop's indexing stays in range. The ASSERT inside the
    // loop stops at the first event that differs.
    ASSERT_EQ(replayed.snapshots.size(), run.snapshots.size());
    for (std::size_t i = 0; i < run.snapshots.size(); ++i)
        ASSERT_EQ(replayed.snapshots[i], run.snapshots[i]) << "event " << i;
}

TEST(Replay, ARecordingCutShortReplaysUpToItsCut)
{
    const RecordedRun& run = wholeRun();
    const std::vector<std::string> lines = splitLines(run.text);
    // Cut after the start, in the middle of a box, and just before the last window's close.
    std::size_t insideBox = 0;
    // insideBox ends on the 0-based index of the first box line.
    while (lines[insideBox].find(" box ") == std::string::npos)
        ++insideBox;
    // close ends on the 0-based index of the last close line, found by scanning backwards from the
    // end.
    std::size_t close = lines.size() - 1;
    while (lines[close].find(" close ") == std::string::npos)
        --close;
    // Kept counts are line counts. firstEventLine keeps the header and the start only. Because
    // insideBox is 0-based, insideBox + 2 keeps the box line and the one after it; a box at index
    // 40 keeps 42 lines. close keeps everything before the last close.
    for (const std::size_t kept : {std::size_t{rt::firstEventLine}, insideBox + 2, close}) {
        const std::vector<std::string> prefix(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
        const Replayed replayed = replay(joinLines(prefix));
        EXPECT_EQ(replayed.outcome.ending, ReplayOutcome::Ending::RecordingEnded) << kept << " lines";
        // Lines before firstEventLine are header and the rest are events, so kept − firstEventLine
        // + 1 events remain. With kept equal to firstEventLine that is the start alone.
        const std::size_t events = kept - rt::firstEventLine + 1;
        ASSERT_EQ(replayed.snapshots.size(), events) << kept << " lines";
        // The cut replay must match the full run's snapshots for as far as it goes.
        for (std::size_t i = 0; i < events; ++i)
            EXPECT_EQ(replayed.snapshots[i], run.snapshots[i]) << "event " << i << " of a cut after " << kept;
    }
}

// An edit of the recorded lines, as an older build or a hand would make it.
struct Edit {
    const char* what;
    std::function<std::size_t(std::vector<std::string>&)> apply; // returns the line (from 1) that diverges
    const char* reason;
};

// Returns the 0-based index of the first line containing part. If there is none, it records a
// failure and returns 0 so the other edits still run.
std::size_t lineOf(const std::vector<std::string>& lines, const std::string& part)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(part) != std::string::npos)
            return i;
    }
    ADD_FAILURE() << "no line has " << part;
    return 0;
}

// The event's game time: the text before the first space, or the whole line if it has none.
std::string timeOf(const std::string& line)
{
    return line.substr(0, line.find(' '));
}

TEST(Replay, StopsAtTheFirstLineTheGameNoLongerFollowsAndSaysWhy)
{
    const std::vector<Edit> edits = {
        {"a click on a button before it shows",
         [](std::vector<std::string>& lines) {
             // The click keeps its time but moves to Command2. at is 0-based, so at + 1 is the
             // line the replay must name.
             const std::size_t at = lineOf(lines, " click maintitle Command1");
             lines[at] = timeOf(lines[at]) + " click maintitle Command2";
             return at + 1;
         },
         "cannot be delivered: the control is hidden"},
        {"a wake when no timer is due",
         [](std::vector<std::string>& lines) {
             // at is the index just after the maintitle unload line. The tick is inserted there at
             // that line's time, so nothing else has happened in between.
             const std::size_t at = lineOf(lines, " unload maintitle") + 1;
             lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                          timeOf(lines[at - 1]) + " tick mesarea1 messagedisp");
             return at + 1;
         },
         "found that timer not due"},
        {"a box that no longer opens",
         [](std::vector<std::string>& lines) {
             const std::size_t at = lineOf(lines, " click maintitle Command1") + 1;
             const std::string time = timeOf(lines[at - 1]);
             // A box and its close are inserted right after the Command1 click, where the replay
             // instead shows mesarea1. The divergence must name the box line.
             lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                          {time + " box maintitle \"t\" \"x\"", time + " boxclosed"});
             return at + 1;
         },
         "but the replay gives show mesarea1"},
        {"a screen the game no longer shows",
         [](std::vector<std::string>& lines) {
             // The show is rewritten in place to another screen at the same time.
             const std::size_t at = lineOf(lines, " show mesarea1");
             lines[at] = timeOf(lines[at]) + " show mesarea2";
             return at + 1;
         },
         "the recording has show mesarea2"},
    };
    const std::vector<std::string> lines = splitLines(wholeRun().text);
    for (const Edit& edit : edits) {
        // Each edit works on its own copy, so edits never add up.
        std::vector<std::string> edited = lines;
        const std::size_t line = edit.apply(edited);
        const Replayed replayed = replay(joinLines(edited));
        ASSERT_TRUE(replayed.outcome.divergence.has_value()) << edit.what;
        EXPECT_EQ(replayed.outcome.ending, ReplayOutcome::Ending::Diverged);
        EXPECT_EQ(replayed.outcome.divergence->line, static_cast<int>(line)) << edit.what;
        EXPECT_NE(replayed.outcome.divergence->reason.find(edit.reason), std::string::npos)
            << edit.what << ": " << replayed.outcome.divergence->reason;
    }
}

// Only the seed changes. The replay must follow the run for a while and then part from it at a
// random draw.
TEST(Replay, AnotherSeedDivergesAtTheFirstDrawThatDiffers)
{
    std::string text = wholeRun().text;
    const std::size_t seed = text.find("seed ");
    // The first "seed " is the header's seed line. Its text up to the newline is replaced, so seed
    // 3 becomes seed 7.
    text.replace(seed, text.find('\n', seed) - seed, "seed 7");
    const Replayed replayed = replay(text);
    ASSERT_TRUE(replayed.outcome.divergence.has_value());
    // At least one event replays before a draw differs, and fewer than all of them.
    EXPECT_GT(replayed.outcome.eventsPlayed, 0);
    EXPECT_LT(replayed.outcome.eventsPlayed, static_cast<std::int64_t>(wholeRun().snapshots.size()));
}

// A run replays in the language it was played in: its boxes' texts are compared, so the same clicks in
// another language part at the first box. A recording without a language line is Japanese.
TEST(Replay, PlaysInTheLanguageItWasRecordedIn)
{
    const rt::Language* english = rt::findLanguage("en");
    ASSERT_NE(english, nullptr);
    const RecordedRun inEnglish = recordScriptedRun(3, RunLength::Whole, *english);
    const std::vector<std::string> englishLines = splitLines(inEnglish.text);
    // Index 3 is the fourth line, right after the three header lines.
    ASSERT_EQ(englishLines[3], "language en");
    std::vector<std::string> withoutLanguage = englishLines;
    // Without its language line, the English run reads as Japanese.
    withoutLanguage.erase(withoutLanguage.begin() + 3);
    std::vector<std::string> japaneseMarkedEnglish = splitLines(wholeRun().text);
    // The Japanese run's clicks, marked English, replay with English box texts.
    japaneseMarkedEnglish.insert(japaneseMarkedEnglish.begin() + 3, "language en");
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool diverges; // at the first box
    } cases[] = {
        {"an English recording", englishLines, false},
        {"an English recording without its language line", withoutLanguage, true},
        {"a Japanese recording marked English", japaneseMarkedEnglish, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Replayed replayed = replay(joinLines(c.lines));
        if (!c.diverges) {
            EXPECT_EQ(replayed.outcome.ending, ReplayOutcome::Ending::ProgramEnded);
            // An English recording must reproduce every English snapshot, not just reach the end.
            EXPECT_EQ(replayed.snapshots, inEnglish.snapshots);
            continue;
        }
        ASSERT_TRUE(replayed.outcome.divergence.has_value());
        // The divergence must fall on the first box line; lineOf's index plus 1 gives its 1-based
        // line.
        EXPECT_EQ(replayed.outcome.divergence->line, static_cast<int>(lineOf(c.lines, " box ") + 1));
    }
}

} // namespace
