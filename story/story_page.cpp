/*
 * Turns a screen's built-in text into StoryLines, one per source line. It stops the program
 * through RT_CHECK on the first line that breaks the format, naming that line. afterLine then
 * decides what the engine does once a line is shown whole.
 */
#include "story/story_page.h"

#include "runtime/check.h"

namespace rinne {
namespace {

// Says which line broke the format before stopping, so the writer finds it at once.
void checkLine(bool ok, int lineNumber, std::string_view line, const char* message)
{
    RT_CHECK(ok, "story text line %d \"%.*s\": %s", lineNumber, static_cast<int>(line.size()), line.data(), message);
}

// Splits at the first TAB only, so the text may hold further TABs. "qp<TAB>Hi" sets quickNext and
// pageEnd both, while marks "pq" are rejected.
StoryLine parseLine(std::string_view line, int lineNumber)
{
    const std::size_t tab = line.find('\t');
    checkLine(tab != std::string_view::npos, lineNumber, line, "a story line needs a TAB after its marks");
    const std::string_view marks = line.substr(0, tab);
    const std::string_view text = line.substr(tab + 1);
    checkLine(marks == "-" || marks == "q" || marks == "p" || marks == "qp", lineNumber, line,
              "story line marks are -, q, p or qp");
    checkLine(!text.empty(), lineNumber, line, "a story line has at least one character");
    checkLine(text.find('\r') == std::string_view::npos, lineNumber, line, "story text has Unix line ends");
    return {std::string(text), marks.find('q') != std::string_view::npos, marks.find('p') != std::string_view::npos};
}

} // namespace

StoryText parseStoryText(std::string_view source)
{
    StoryText story;
    int lineNumber = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        story.lines.push_back(parseLine(line, ++lineNumber));
        // A last line with no newline is taken whole. A trailing newline just empties the source,
        // so it adds no line, but an empty line between two newlines fails the TAB check.
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    }
    RT_CHECK(!story.lines.empty(), "a story text has at least one line");
    RT_CHECK(story.lines.size() <= static_cast<std::size_t>(storyCapacity), "a story text has at most 101 lines");
    return story;
}

AfterLine afterLine(int linesDone, int lineCount, bool pageEndMark, int slotsFilled)
{
    // Checked first: a last line with a p mark, or one filling the twelfth label, still ends the
    // text.
    if (linesDone == lineCount)
        return AfterLine::TextEnd;
    if (pageEndMark || slotsFilled >= pageSlots)
        return AfterLine::PageEnd;
    return AfterLine::NextLine;
}

} // namespace rinne
