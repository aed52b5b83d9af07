#pragma once
// The story text of a message screen and the rule that cuts it into pages.
//
// Each screen's text is built into the program as one line per story line, `<marks><TAB><text>`,
// where marks is "-" (none), "q" (quickNext: the next line follows after a one-tick pause instead of
// ten) or "p" (pageEnd: the page ends after this line), or "qp" for both. A page is the run of lines
// shown between two page turns: it starts on the first of the twelve line labels with all of them
// empty, and ends after a pageEnd line, when all twelve labels are filled, or at the last line.

#include <string>
#include <string_view>
#include <vector>

namespace rinne {

// Line labels on a page.
constexpr int pageSlots = 12;
// The line table of a message screen holds this many lines at most.
constexpr int storyCapacity = 101;

struct StoryLine {
    std::string text; // at least one character; a blank line is written as spaces
    bool quickNext = false;
    bool pageEnd = false;
};

struct StoryText {
    std::vector<StoryLine> lines;
};

// Parses the built-in text of a screen. Text that breaks the format (unknown marks, no TAB, an empty
// line, no lines, more than the table holds) is a programming error.
StoryText parseStoryText(std::string_view source);

// What the engine does once a line has been shown whole.
enum class AfterLine {
    NextLine, // pause, then type the next line on the same page
    PageEnd,  // wait for NEXT PAGE
    TextEnd,  // the last line: final button or picture ending
};
// `linesDone` lines of `lineCount` are shown, `slotsFilled` labels of the page hold one, and the line
// just finished carries `pageEndMark`. The end of the text wins over the end of a page.
AfterLine afterLine(int linesDone, int lineCount, bool pageEndMark, int slotsFilled);

} // namespace rinne
