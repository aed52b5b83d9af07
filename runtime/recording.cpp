#include "runtime/recording.h"

#include "runtime/conversions.h"
#include "runtime/game_speed.h"
#include "runtime/random_source.h"
#include "runtime/screen.h"
#include "runtime/ui_host.h"

#include <optional>
#include <string_view>

namespace rt {
namespace {

// Screens are only built here, never loaded: nothing reaches a window.
class NoWindows : public UiHost {
    // Boxes show nothing and the time stays at 0: the vocabulary needs only the controls each
    // screen builds.
    void showMessageBox(Screen&, const std::string&, const std::string&) override {}
    std::int64_t nowMs() const override { return 0; }
};

// A recorded number carries no sign.
template <class T> bool parseRecorded(std::string_view text, T& value)
{
    // A leading sign is refused before the number parser sees the text, so "-5" and "+5" both
    // fail.
    return !text.empty() && text.front() != '-' && text.front() != '+' && parseNumber(text, value);
}

// The fields of one line: words separated by single spaces, and quoted strings.
class Fields {
public:
    explicit Fields(std::string_view line) : m_rest(line) {}
    bool atEnd() const { return m_rest.empty(); }

    // Returns the text up to the next space. An empty word, from a doubled or trailing space, is
    // refused, and so is a word that begins with a quote, so a quoted string is never read as a
    // word.
    std::optional<std::string_view> word()
    {
        if (!separate())
            return {};
        const std::size_t space = m_rest.find(' ');
        const std::string_view word = m_rest.substr(0, space);
        m_rest.remove_prefix(word.size());
        if (word.empty() || word.front() == '"')
            return {};
        return word;
    }

    std::optional<std::string> quoted()
    {
        // Reads from the opening quote to the next unescaped quote, undoing the escapes \", \\,
        // \n, \r and \t. Any other escape, or a line that ends before the closing quote, refuses
        // the field.
        if (!separate() || m_rest.empty() || m_rest.front() != '"')
            return {};
        std::string text;
        for (std::size_t i = 1; i < m_rest.size(); ++i) {
            const char c = m_rest[i];
            if (c == '"') {
                m_rest.remove_prefix(i + 1);
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the line's last byte has nothing to escape.
            if (++i == m_rest.size())
                return {};
            switch (m_rest[i]) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            default: return {};
            }
        }
        return {};
    }

private:
    // Every field but the first follows one space.
    bool separate()
    {
        // The first field has no space before it. Every later field must begin with exactly one
        // space, which is consumed here.
        if (m_first) {
            m_first = false;
            return true;
        }
        if (m_rest.empty() || m_rest.front() != ' ')
            return false;
        m_rest.remove_prefix(1);
        return true;
    }
    std::string_view m_rest;
    bool m_first = true;
};

// End means the input finished cleanly at a line boundary; TooLong and Unterminated are faults
// that parse() reports.
enum class LineRead { Line, End, TooLong, Unterminated };

// Reads at most `maxBytes` before giving up, so a file of one endless line costs nothing. `next` gives
// the next byte, or EOF at the end.
template <class NextByte> LineRead readLine(NextByte& next, std::string& line, std::size_t maxBytes)
{
    // A newline ends the line and is not kept. The end of input right after a newline is End, and
    // after some bytes it is Unterminated, so a recording must end with a newline.
    line.clear();
    for (;;) {
        const int c = next();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Unterminated;
        if (c == '\n')
            return LineRead::Line;
        // The length is checked before appending, so a line of exactly maxBytes bytes passes and
        // the next byte gives TooLong.
        if (line.size() == maxBytes)
            return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

std::optional<JournalKind> kindNamed(std::string_view word)
{
    // Tries each kind's journal name in turn; a word that matches none gives no kind.
    for (const JournalKind kind :
         {JournalKind::Start, JournalKind::Click, JournalKind::DblClick, JournalKind::Close, JournalKind::Tick,
          JournalKind::BoxClosed, JournalKind::Show, JournalKind::Unload, JournalKind::Box, JournalKind::End}) {
        if (journalKindName(kind) == word)
            return kind;
    }
    return {};
}

// Holds what carries from line to line: the line number for errors, the last time seen, the boxes
// still open and whether the end has been taken.
class Parser {
public:
    Parser(const ScreenVocabulary& vocabulary, const RecordingLimits& limits)
        : m_vocabulary(vocabulary), m_limits(limits)
    {
    }

    template <class NextByte> std::variant<Recording, RecordingError> parse(NextByte next)
    {
        std::string line;
        for (m_line = 1;; ++m_line) {
            const LineRead read = readLine(next, line, m_limits.lineBytes);
            // A line past the limit is refused as soon as it is read. Reaching the end after
            // exactly `lines` lines is still accepted, because End skips this check.
            if (read != LineRead::End && m_line > m_limits.lines)
                return error("the recording has more than " + std::to_string(m_limits.lines) + " lines");
            switch (read) {
            case LineRead::End: return finish();
            case LineRead::TooLong:
                return error("the line is longer than " + std::to_string(m_limits.lineBytes) + " bytes");
            case LineRead::Unterminated: return error("the line is cut short (no newline at its end)");
            case LineRead::Line: break;
            }
            // Each line is taken as soon as it is read, so parsing stops at the first fault and
            // reports that line's number.
            if (std::optional<std::string> fault = take(line))
                return error(*fault);
        }
    }

private:
    RecordingError error(std::string reason) const { return {m_line, std::move(reason)}; }

    std::variant<Recording, RecordingError> finish()
    {
        // A header alone is not a recording: at least the start event must follow it.
        if (m_recording.events.empty())
            return error("the recording ends before its first event");
        return std::move(m_recording);
    }

    // Returns why the line is refused, if it is.
    std::optional<std::string> take(std::string_view line)
    {
        // Tab and carriage return are below 0x20 too, so a line ended by CR LF or holding a raw
        // tab is refused; quoted text carries them only as escapes.
        for (const char c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return "the line holds a control character";
        }
        Fields fields(line);
        switch (m_line) {
        case 1: {
            const auto name = fields.word();
            const auto version = fields.word();
            int number = 0;
            if (!name || *name != "rinne-recording" || !version || !fields.atEnd())
                return "this is not a rinne-rescue recording (it should start with 'rinne-recording 1')";
            if (!parseRecorded(*version, number) || number != recordingVersion)
                return "unknown recording version '" + std::string(*version) + "' (this build reads version " +
                       std::to_string(recordingVersion) + ")";
            return {};
        }
        case 2: {
            const auto name = fields.word();
            const auto seed = fields.word();
            if (!name || *name != "seed" || !seed || !parseRecorded(*seed, m_recording.seed) || !fields.atEnd())
                return "expected 'seed N' with a whole number N";
            return {};
        }
        case 3: {
            const auto name = fields.word();
            const auto speed = fields.word();
            double value = 0;
            // The speed must also be one GameSpeed allows, and the message names its range.
            if (!name || *name != "speed" || !speed || !parseRecorded(*speed, value) || !GameSpeed::allows(value) ||
                !fields.atEnd())
                return "expected 'speed F' with F from " + GameSpeed::range();
            m_recording.speed = value;
            return {};
        }
        // Only the first line after the header may name the language. On any later line a
        // "language" line is read as an event and fails because its first word is not a time.
        case firstEventLine:
            if (line.starts_with("language "))
                return takeLanguage(fields);
            return takeEvent(fields);
        default: return takeEvent(fields);
        }
    }

    std::optional<std::string> takeLanguage(Fields& fields)
    {
        // Skips the word "language", which the caller's prefix test has already matched.
        fields.word();
        const auto code = fields.word();
        if (!code || !fields.atEnd())
            return "expected 'language L' with one language code L";
        // findLanguage gives nullptr for a code this build lacks, and the message then lists the
        // codes it has.
        m_recording.language = findLanguage(*code);
        if (!m_recording.language)
            return "the run was played in '" + std::string(*code) + "', which this build does not have (it has " +
                   languageCodes() + ")";
        // Records that the events begin on the line after this one.
        m_recording.eventsFrom = firstEventLine + 1;
        return {};
    }

    std::optional<std::string> takeEvent(Fields& fields)
    {
        JournalEvent event;
        const auto time = fields.word();
        if (!time || !parseRecorded(*time, event.ms))
            return "expected the game time in ms first";
        // Equal times pass; only a time below the previous event's is refused.
        if (event.ms < m_lastMs)
            return "time goes backwards (" + std::to_string(event.ms) + " ms after " + std::to_string(m_lastMs) +
                   " ms)";
        m_lastMs = event.ms;
        const auto word = fields.word();
        const auto kind = word ? kindNamed(*word) : std::nullopt;
        if (!kind)
            return "unknown event '" + std::string(word.value_or("")) + "'";
        event.kind = *kind;
        // The arguments depend on the kind, and after them nothing may be left on the line.
        if (std::optional<std::string> fault = takeArguments(fields, event))
            return fault;
        if (!fields.atEnd())
            return "unexpected text after the " + journalKindName(event.kind) + " event";
        if (std::optional<std::string> fault = checkOrder(event))
            return fault;
        m_recording.events.push_back(std::move(event));
        return {};
    }

    std::optional<std::string> takeArguments(Fields& fields, JournalEvent& event)
    {
        // BoxClosed and End take nothing; Start, Close, Show and Unload take a screen; Click,
        // DblClick and Tick also take a control; Box takes a screen, a quoted title and a quoted
        // text.
        switch (event.kind) {
        case JournalKind::BoxClosed:
        case JournalKind::End: return {};
        case JournalKind::Start:
        case JournalKind::Close:
        case JournalKind::Show:
        case JournalKind::Unload: return takeScreen(fields, event);
        case JournalKind::Click:
        case JournalKind::DblClick:
        case JournalKind::Tick:
            if (auto fault = takeScreen(fields, event))
                return fault;
            return takeControl(fields, event);
        case JournalKind::Box: {
            if (auto fault = takeScreen(fields, event))
                return fault;
            auto title = fields.quoted();
            // The text is read only when a title was, so a missing title and a missing text give
            // the same message.
            auto text = title ? fields.quoted() : std::nullopt;
            if (!text)
                return std::string("expected a quoted title and a quoted text");
            event.title = std::move(*title);
            event.text = std::move(*text);
            return {};
        }
        }
        return {};
    }

    std::optional<std::string> takeScreen(Fields& fields, JournalEvent& event)
    {
        const auto name = fields.word();
        if (!name)
            return std::string("expected a screen name");
        // The screen must be one that vocabularyOf() found; takeControl relies on this when it
        // looks up the screen's controls without checking.
        if (m_vocabulary.find(*name) == m_vocabulary.end())
            return "unknown screen '" + std::string(*name) + "'";
        event.screen = *name;
        return {};
    }

    // "-" for the window itself, "name" or "name(index)" for a control.
    std::optional<std::string> takeControl(Fields& fields, JournalEvent& event)
    {
        const auto word = fields.word();
        if (!word)
            return std::string("expected a control, or '-' for the window");
        // For a click or double click, "-" names the window and leaves the control empty. A tick
        // must name a control, so there "-" goes on to the look-up like any other name.
        if (*word == "-" && event.kind != JournalKind::Tick)
            return {};
        std::string_view name = *word;
        int index = notAnArray;
        if (const std::size_t open = name.find('('); open != std::string_view::npos) {
            // For "name(3)", the index is parsed from between the brackets and the name becomes
            // "name". A missing closing bracket, empty brackets or a signed or non-numeric index
            // is refused.
            if (name.back() != ')' || !parseRecorded(name.substr(open + 1, name.size() - open - 2), index))
                return "malformed control '" + std::string(*word) + "'";
            name = name.substr(0, open);
        }
        const auto& controls = m_vocabulary.find(event.screen)->second;
        // Name and index must together match a control as the screen built it; a control outside
        // an array is looked up with notAnArray.
        if (controls.find({std::string(name), index}) == controls.end())
            return "unknown control '" + std::string(*word) + "' on screen " + event.screen;
        event.control = name;
        event.index = index;
        return {};
    }

    // A run starts once, ends once, and closes only the boxes it opened.
    std::optional<std::string> checkOrder(const JournalEvent& event)
    {
        // The first event must be a start and no later one may be; once the end is taken, any
        // further event is refused.
        const bool first = m_recording.events.empty();
        if (first != (event.kind == JournalKind::Start))
            return std::string(first ? "the first event must be the start" : "a second start");
        if (m_ended)
            return std::string("an event after the end");
        if (event.kind == JournalKind::Box)
            ++m_openBoxes;
        // The count is tested before it is lowered, so a BoxClosed with no box open is refused.
        if (event.kind == JournalKind::BoxClosed && m_openBoxes-- == 0)
            return std::string("boxclosed with no box open");
        m_ended = event.kind == JournalKind::End;
        return {};
    }

    const ScreenVocabulary& m_vocabulary;
    const RecordingLimits& m_limits;
    Recording m_recording;
    int m_line = 0;
    // Starts at 0, so the first event may have any unsigned time.
    std::int64_t m_lastMs = 0;
    int m_openBoxes = 0;
    bool m_ended = false;
};

} // namespace

// Makes each screen once through its entry's factory, against a manager with no window and a
// scripted random source, and records the name and index of every control it holds. Each screen is
// destroyed again at the end of its pass.
ScreenVocabulary vocabularyOf(const std::vector<ScreenEntry>& screens)
{
    NoWindows host;
    ScriptedRandom random;
    ScreenManager manager(host, random, screens);
    ScreenVocabulary vocabulary;
    for (const ScreenEntry& entry : screens) {
        // operator[] creates the entry even for a screen without controls, so takeScreen still
        // knows its name.
        auto& controls = vocabulary[entry.name];
        const std::unique_ptr<Screen> screen = entry.make(manager);
        for (const Control* control : screen->controls())
            controls.insert({control->name(), control->index()});
    }
    return vocabulary;
}

std::variant<Recording, RecordingError> parseRecording(std::istream& in, const ScreenVocabulary& vocabulary,
                                                       const RecordingLimits& limits)
{
    // in.get() returns EOF as an int at the end of the stream, which readLine compares with
    // std::char_traits<char>::eof().
    return Parser(vocabulary, limits).parse([&in] { return in.get(); });
}

std::variant<Recording, RecordingError> parseRecording(std::FILE* in, const ScreenVocabulary& vocabulary,
                                                       const RecordingLimits& limits)
{
    // std::getc gives EOF both at the end of the file and on a read error, and readLine treats
    // either as the end of input.
    return Parser(vocabulary, limits).parse([in] { return std::getc(in); });
}

} // namespace rt
