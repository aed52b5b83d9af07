/*
 * Turns journal events into text lines and writes a recording file. The file starts with a header
 * holding the seed and the speed, plus a language line for any language but Japanese. After that
 * it gets one flushed line per event. Each line is the game time and the kind's word, followed by
 * fields that depend on the kind.
 */
#include "runtime/journal.h"

#include "runtime/check.h"

#include <cstdio>

namespace rt {
namespace {

const char* kindName(JournalKind kind)
{
    switch (kind) {
    case JournalKind::Start: return "start";
    case JournalKind::Click: return "click";
    case JournalKind::DblClick: return "dblclick";
    case JournalKind::Close: return "close";
    case JournalKind::Tick: return "tick";
    case JournalKind::BoxClosed: return "boxclosed";
    case JournalKind::Show: return "show";
    case JournalKind::Unload: return "unload";
    case JournalKind::Box: return "box";
    case JournalKind::End: return "end";
    }
    // Reached only for a value outside the enumerators, since every listed kind returns above.
    return "?";
}

// Escapes quotes, backslashes, newlines, carriage returns and tabs, so that a title or message
// stays on one line: a"b becomes "a\"b".
void appendQuoted(std::string& line, const std::string& text)
{
    line += '"';
    for (const char c : text) {
        switch (c) {
        case '"': line += "\\\""; break;
        case '\\': line += "\\\\"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        default: line += c; break;
        }
    }
    line += '"';
}

} // namespace

std::string journalKindName(JournalKind kind)
{
    return kindName(kind);
}

std::string recordingHeader(std::uint64_t seed, double speed, const Language& language)
{
    char text[96];
    std::snprintf(text, sizeof text, "rinne-recording 1\nseed %llu\nspeed %g", static_cast<unsigned long long>(seed),
                  speed);
    // Compared by address: only the Japanese language object leaves the header without a language
    // line.
    if (&language == &japanese())
        return text;
    return text + ("\nlanguage " + std::string(language.code()));
}

std::string journalLine(const JournalEvent& event)
{
    std::string line = std::to_string(event.ms) + ' ' + kindName(event.kind);
    switch (event.kind) {
    case JournalKind::Click:
    case JournalKind::DblClick:
    case JournalKind::Tick:
        line += ' ' + event.screen + ' ';
        // For example, a click at 1500 ms on screen main aimed at the window itself gives "1500
        // click main -".
        if (event.control.empty())
            line += '-';
        else
            line += Control::displayName(event.control, event.index);
        break;
    case JournalKind::Box:
        line += ' ' + event.screen + ' ';
        appendQuoted(line, event.title);
        line += ' ';
        appendQuoted(line, event.text);
        break;
    case JournalKind::Start:
    case JournalKind::Close:
    case JournalKind::Show:
    case JournalKind::Unload: line += ' ' + event.screen; break;
    case JournalKind::BoxClosed:
    case JournalKind::End: break;
    }
    return line;
}

std::unique_ptr<JournalFile> JournalFile::open(const char* path, std::uint64_t seed, double speed,
                                               const Language& language)
{
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return {};
    // The constructor is private, so open is the only way to get a JournalFile, and the header is
    // always written before any event.
    std::unique_ptr<JournalFile> journal(new JournalFile(file));
    journal->writeLine(recordingHeader(seed, speed, language));
    return journal;
}

JournalFile::~JournalFile()
{
    std::fclose(m_file);
}

void JournalFile::record(const JournalEvent& event)
{
    writeLine(journalLine(event));
}

void JournalFile::writeLine(const std::string& line)
{
    // One write per line, flushed at once: a kill leaves whole lines behind, at most the last one cut.
    const std::string whole = line + '\n';
    std::fwrite(whole.data(), 1, whole.size(), m_file);
    std::fflush(m_file);
}

} // namespace rt
