// Files the replay refuses: each gives the line and the reason, and the limits hold however large the
// file. A recording written by the journal reads back as the same events.

#include "recorded_run.h"

#include <gtest/gtest.h>

namespace {
using namespace replay_testing;

const std::string header = "rinne-recording 1\nseed 5\nspeed 1\n";

// One file the parser must refuse. It holds a label for failure messages, the file's text, the
// 1-based line the error must name, and a fragment. The fragment only has to appear somewhere in
// the reason, since it is matched with find, so the parser's full wording may be longer.
struct Refused {
    const char* what;
    std::string text;
    int line;
    const char* reason;
};

TEST(RecordingFormat, RefusedFilesNameTheLineAndTheReason)
{
    // One byte over the default per-line limit, so the over-long-line case crosses the limit by
    // exactly one.
    const std::string longLine(rt::RecordingLimits{}.lineBytes + 1, 'x');
    const std::vector<Refused> cases = {
        {"empty", "", 1, "ends before its first event"},
        {"another program's file", "hello\n", 1, "not a rinne-rescue recording"},
        {"a later version", "rinne-recording 2\nseed 5\nspeed 1\n0 start maintitle\n", 1,
         "unknown recording version '2'"},
        {"no seed", "rinne-recording 1\nseed x\n", 2, "seed N"},
        {"speed out of range", "rinne-recording 1\nseed 5\nspeed 0\n", 3, "speed F"},
        {"header only", header, 4, "ends before its first event"},
        {"header and language only", header + "language en\n", 5, "ends before its first event"},
        {"a language the build lacks", header + "language xx\n0 start maintitle\n", 4,
         "played in 'xx', which this build does not have (it has ja, en)"},
        {"a language with no code", header + "language \n0 start maintitle\n", 4, "'language L'"},
        {"two languages", header + "language en ja\n0 start maintitle\n", 4, "'language L'"},
        {"a language line after the first event", header + "0 start maintitle\nlanguage en\n", 5, "game time"},
        {"an event error after a language line", header + "language en\n0 start nowhere\n", 5, "unknown screen"},
        {"unknown screen", header + "0 start nowhere\n", 4, "unknown screen 'nowhere'"},
        {"unknown control", header + "0 start maintitle\n5 click maintitle Nope\n", 5,
         "unknown control 'Nope' on screen maintitle"},
        {"index on a single control", header + "0 start maintitle\n5 click maintitle Command1(3)\n", 5,
         "unknown control 'Command1(3)'"},
        {"a tick of the window", header + "0 start mesarea1\n5 tick mesarea1 -\n", 5, "unknown control '-'"},
        {"malformed index", header + "0 start maintitle\n5 click maintitle Command1(x\n", 5, "malformed control"},
        {"time going backwards", header + "10 start maintitle\n5 show maintitle\n", 5, "time goes backwards"},
        {"a truncated line", header + "0 start maintitle\n0 show mainti", 5, "cut short"},
        {"two spaces", header + "0 start  maintitle\n", 4, "expected a screen name"},
        {"no time", header + "start maintitle\n", 4, "game time"},
        {"negative time", header + "-5 start maintitle\n", 4, "game time"},
        {"time beyond any clock", header + "99999999999999999999 start maintitle\n", 4, "game time"},
        {"unknown event", header + "0 jump maintitle\n", 4, "unknown event 'jump'"},
        {"trailing text", header + "0 start maintitle extra\n", 4, "unexpected text"},
        {"a bad escape", header + "0 start maintitle\n0 box maintitle \"a\\q\" \"b\"\n", 5,
         "quoted title and a quoted text"},
        {"an unclosed quote", header + "0 start maintitle\n0 box maintitle \"a\" \"b\n", 5, "quoted title"},
        {"no start", header + "0 show maintitle\n", 4, "first event must be the start"},
        {"a second start", header + "0 start maintitle\n0 start maintitle\n", 5, "a second start"},
        {"a box closed twice", header + "0 start maintitle\n0 box maintitle \"a\" \"b\"\n1 boxclosed\n2 boxclosed\n", 7,
         "no box open"},
        {"an event after the end", header + "0 start maintitle\n0 end\n0 click maintitle Label1\n", 6, "after the end"},
        {"a control character", header + "0 start maintitle\n0\ttick\n", 5, "control character"},
        {"a carriage return", header + "0 start maintitle\r\n", 4, "control character"},
        {"an over-long line", header + "0 start maintitle\n" + longLine + "\n", 5, "longer than"},
        {"one endless line", std::string(1 << 20, 'r'), 1, "longer than"},
    };
    // Each case goes through parse(), with the game's screen vocabulary and the default limits.
    for (const Refused& refused : cases) {
        const auto parsed = parse(refused.text);
        const auto* error = std::get_if<rt::RecordingError>(&parsed);
        // Stops the test at the first file that was accepted, because the checks below would read
        // through a null error.
        ASSERT_NE(error, nullptr) << refused.what;
        EXPECT_EQ(error->line, refused.line) << refused.what << ": " << error->reason;
        // The actual reason is printed with each failure, so a mismatch shows what the parser did
        // say.
        EXPECT_NE(error->reason.find(refused.reason), std::string::npos) << refused.what << ": " << error->reason;
    }
}

TEST(RecordingFormat, TheLineLimitHoldsAndTheFirstLineOverItIsRefused)
{
    // Small limits, so a file at the line limit takes only a few dozen lines to build.
    const rt::RecordingLimits limits{.lineBytes = 64, .lines = 50};
    std::string text = header + "0 start maintitle\n";
    // The start sits on firstEventLine. Adding a click for each line after it, up to limits.lines,
    // makes the file exactly limits.lines lines long with the header included: 50 here.
    for (int line = rt::firstEventLine + 1; line <= limits.lines; ++line)
        text += "0 click maintitle Label1\n";
    std::istringstream atTheLimit(text);
    // A file of exactly the limit is accepted, so the limit is inclusive.
    EXPECT_TRUE(std::holds_alternative<rt::Recording>(rt::parseRecording(atTheLimit, gameVocabulary(), limits)));
    text += "0 click maintitle Label1\n";
    std::istringstream in(text);
    const auto parsed = rt::parseRecording(in, gameVocabulary(), limits);
    const auto* error = std::get_if<rt::RecordingError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, limits.lines + 1);
    EXPECT_NE(error->reason.find("more than"), std::string::npos) << error->reason;
}

TEST(RecordingFormat, WrittenLinesReadBackAsTheSameEvents)
{
    // These six events cover a start, a click, a double-click on an indexed control, a click with
    // no control, a box and its close. Each must survive journalLine and parse unchanged.
    std::vector<rt::JournalEvent> events(6);
    events[0] = {.ms = 0,
                 .kind = rt::JournalKind::Start,
                 .screen = "maintitle",
                 .control = {},
                 .index = rt::notAnArray,
                 .title = {},
                 .text = {}};
    events[1] = {.ms = 12,
                 .kind = rt::JournalKind::Click,
                 .screen = "maintitle",
                 .control = "Command1",
                 .index = rt::notAnArray,
                 .title = {},
                 .text = {}};
    // An indexed control, so the written form must carry index 4 and read it back.
    events[2] = {.ms = 30,
                 .kind = rt::JournalKind::DblClick,
                 .screen = "ninepazzle",
                 .control = "puzmove",
                 .index = 4,
                 .title = {},
                 .text = {}};
    // A click with no control named, on the screen itself.
    events[3] = {.ms = 31,
                 .kind = rt::JournalKind::Click,
                 .screen = "mesarea1",
                 .control = {},
                 .index = rt::notAnArray,
                 .title = {},
                 .text = {}};
    // The title holds quotes and the text holds a backslash, a newline, a tab and a carriage
    // return. journalLine must escape them, since the parser refuses raw control characters.
    events[4] = {.ms = 40,
                 .kind = rt::JournalKind::Box,
                 .screen = "mesarea1",
                 .control = {},
                 .index = rt::notAnArray,
                 .title = "ゲーム \"オーバー\"",
                 .text = "a\\b\nc\td\r"};
    // A box close names no screen or control; only its time is kept.
    events[5] = {.ms = 41,
                 .kind = rt::JournalKind::BoxClosed,
                 .screen = {},
                 .control = {},
                 .index = rt::notAnArray,
                 .title = {},
                 .text = {}};
    // Japanese, the original, writes no language line, as every recording before there was another.
    for (const rt::Language* language : rt::builtInLanguages()) {
        SCOPED_TRACE(std::string(language->code()));
        // The largest 64-bit seed and a fractional speed check that neither is narrowed or rounded
        // on the way through the header.
        std::string text = rt::recordingHeader(18446744073709551615ull, 2.5, *language) + '\n';
        // find returns the first match, so equality also proves that "language" appears nowhere in
        // the header before its own line.
        EXPECT_EQ(text.find("language"),
                  language == &rt::japanese() ? std::string::npos : text.find("\nlanguage ") + 1);
        for (const rt::JournalEvent& event : events)
            text += rt::journalLine(event) + '\n';
        const auto parsed = parse(text);
        // The message is built only when the assertion fails, so std::get reaches the error only
        // when parsing did refuse the text.
        ASSERT_TRUE(std::holds_alternative<rt::Recording>(parsed)) << std::get<rt::RecordingError>(parsed).reason;
        const rt::Recording& recording = std::get<rt::Recording>(parsed);
        EXPECT_EQ(recording.seed, 18446744073709551615ull);
        EXPECT_EQ(recording.speed, 2.5);
        // Languages are compared by address, so the parser must return the same built-in object
        // the header was written from.
        EXPECT_EQ(recording.language, language);
        EXPECT_EQ(recording.events, events);
    }
}

} // namespace
