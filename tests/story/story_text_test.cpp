// Reading the built-in story text: marks, blank lines, and text that breaks the format.

#include "story/story_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rinne;

// Parsed holds the text and two flags of a StoryLine, so that cases compare with the defaulted ==
// and print readably when they fail.
struct Parsed {
    std::string text;
    bool quickNext;
    bool pageEnd;
    friend bool operator==(const Parsed&, const Parsed&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Parsed& p)
    {
        return out << '"' << p.text << "\" q=" << p.quickNext << " p=" << p.pageEnd;
    }
};

// Copies text, quickNext and pageEnd of each parsed line, in order; any other StoryLine field
// plays no part in these tests.
std::vector<Parsed> parse(std::string_view source)
{
    std::vector<Parsed> lines;
    for (const StoryLine& line : parseStoryText(source).lines)
        lines.push_back({line.text, line.quickNext, line.pageEnd});
    return lines;
}

TEST(StoryText, ReadsMarksAndKeepsTheTextAsWritten)
{
    struct Case {
        const char* what;
        std::string source;
        std::vector<Parsed> expected;
    };
    // Marks: "-" sets neither flag, "q" quickNext, "p" pageEnd, "qp" both. Everything after the
    // first TAB is kept verbatim, including ideographic spaces, ASCII spaces and later TABs, and
    // the last line needs no newline.
    const std::vector<Case> cases = {
        {"each mark",
         "-\t朝。\nq\t電話。\np\t出発。\nqp\t走る。\n",
         {{"朝。", false, false}, {"電話。", true, false}, {"出発。", false, true}, {"走る。", true, true}}},
        {"no newline after the last line", "-\tひとこと", {{"ひとこと", false, false}}},
        {"blank lines are spaces, kept whole",
         "-\t\u3000\u3000\u3000\u3000\u3000\n-\t          \n",
         {{"\u3000\u3000\u3000\u3000\u3000", false, false}, {"          ", false, false}}},
        {"only the first TAB separates", "-\ta\tb\n", {{"a\tb", false, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.source), c.expected) << c.what;
}

TEST(StoryText, HoldsAFullTable)
{
    std::string source;
    // Builds exactly storyCapacity one-character lines, each "-\t・\n", which must all be kept.
    for (int i = 0; i < storyCapacity; ++i)
        source += "-\t・\n";
    EXPECT_EQ(parseStoryText(source).lines.size(), static_cast<std::size_t>(storyCapacity));
}

TEST(StoryTextDeathTest, TextThatBreaksTheFormatStopsTheProgram)
{
    std::string tooLong;
    // The loop runs storyCapacity + 1 times, one line more than the table holds.
    for (int i = 0; i <= storyCapacity; ++i)
        tooLong += "-\t・\n";
    struct Case {
        const char* what;
        std::string source;
        const char* message;
    };
    // A blank line between two lines fails on the missing TAB, not as an empty text. The message
    // for the overlong table names 101 lines as the limit.
    const std::vector<Case> cases = {
        {"no TAB", "-朝。\n", "TAB"},
        {"unknown mark", "x\t朝。\n", "marks"},
        {"marks in the wrong order", "pq\t朝。\n", "marks"},
        {"no mark", "\t朝。\n", "marks"},
        {"empty line text", "-\t\n", "at least one character"},
        {"an empty line between lines", "-\t朝。\n\n-\t夜。\n", "TAB"},
        {"Windows line ends", "-\t朝。\r\n", "Unix line ends"},
        {"no lines", "", "at least one line"},
        {"more lines than the table holds", tooLong, "at most 101 lines"},
    };
    // EXPECT_DEATH runs each parse in a child process and matches its error output against the
    // message, so each case must stop the program.
    for (const Case& c : cases)
        EXPECT_DEATH(parseStoryText(c.source), c.message) << c.what;
}

} // namespace
