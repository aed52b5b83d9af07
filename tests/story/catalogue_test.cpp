// The twelve message screens against their design: windows, where the lines and buttons stand, and
// the text of each, recomputed from the built-in data and played through page by page.

#include "app/screen_list.h"
#include "runtime/conversions.h"
#include "runtime/sim/simulation.h"
#include "story/story_page.h"
#include "story/story_text.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {
using namespace rt;
using namespace rinne;

const std::string ideographicBlank = "\u3000\u3000\u3000\u3000\u3000";
const std::string asciiBlank = "          ";
const std::string dot = "・";

// Only spaces, ASCII or ideographic.
bool isBlank(std::string line)
{
    for (std::size_t at; (at = line.find("\u3000")) != std::string::npos;)
        line.erase(at, 3);
    return line.find_first_not_of(' ') == std::string::npos;
}

std::vector<int> evenTopsPx(int firstPx)
{
    std::vector<int> tops;
    for (int i = 0; i < 12; ++i)
        tops.push_back(firstPx + 32 * i);
    return tops;
}

struct Design {
    const char* name;
    const char* caption;
    int widthPx, heightPx;
    Border border;
    int lineLeftPx;
    std::vector<int> lineTopsPx;
    int buttonXPx, buttonYPx;
    const char* finalCaption; // nullptr: a picture ending, no final button
    std::vector<int> pages;
    std::vector<int> quickNext;
    std::vector<int> pageEnd;
    std::map<int, std::string> blankLines;
    std::vector<int> dotLines;
};

const std::vector<Design>& designs()
{
    static const std::vector<Design> table = {
        {"mesarea1", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "NEXT AREA",
         {10, 7, 8, 7}, {3, 8, 14, 20}, {9, 16, 24},
         {{1, ideographicBlank}, {18, ideographicBlank}, {6, asciiBlank}}, {}},
        {"mesarea2", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 248, 432, "Challenge",
         {9, 12, 9, 9, 10, 7, 10}, {0, 5, 9, 17, 23, 27, 31, 40, 49, 51, 52, 60}, {8, 20, 29, 38, 48, 55}, {}, {}},
        {"mesarea3", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 280, 432, "挑戦っ！",
         {9, 9}, {3, 5, 7, 14}, {8, 17}, {}, {}},
        {"mesarea4", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "Challenge",
         {7, 7}, {2, 5, 9, 11}, {6}, {}, {}},
        {"mesarea5", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "BUTTLE",
         {11, 10}, {2, 9}, {10}, {}, {}},
        {"mesarea6", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "Challenge",
         {9, 6}, {1, 10}, {8}, {}, {}},
        {"mesarea7", "メッセージパート", 657, 471, Border::Sizable, 32, evenTopsPx(24), 256, 432, "Challenge",
         {9, 9}, {1, 10}, {8}, {}, {}},
        {"mesareaepi1", "エピローグ", 659, 473, Border::Fixed, 24, evenTopsPx(24), 248, 432, "次のパートへ",
         {10, 9, 10, 9, 3}, {15, 17, 20, 26, 39}, {9, 18, 28, 37}, {}, {}},
        {"mesareaepi2", "エピローグ", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "数時間後・・",
         {9}, {0, 2}, {}, {}, {}},
        {"mesareaepi3", "エピローグ", 638, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, nullptr,
         {11, 4, 10}, {15}, {10, 14}, {}, {12, 13, 14, 21, 22, 23}},
        {"gameover", "げーむおーばー", 638, 452, Border::Fixed, 24,
         {8, 40, 72, 104, 136, 160, 192, 232, 264, 296, 328, 360}, 248, 416, nullptr, {9, 9}, {11}, {8}, {}, {}},
        {"gameover2", "げーむおーばー", 638, 478, Border::Fixed, 32, evenTopsPx(16), 256, 424, nullptr,
         {7, 7, 6}, {4, 9, 12}, {6, 13}, {}, {}},
    };
    return table;
}

void PrintTo(const Design& d, std::ostream* out)
{
    *out << d.name;
}

class StoryScreen : public ::testing::TestWithParam<Design> {};

TEST_P(StoryScreen, OpensAsDesigned)
{
    const Design& d = GetParam();
    Simulation sim(gameScreens());
    sim.start(d.name);
    Screen& screen = sim.screen(d.name);
    EXPECT_EQ(screen.window().caption, d.caption);
    EXPECT_EQ(screen.window().clientWidthPx, d.widthPx);
    EXPECT_EQ(screen.window().clientHeightPx, d.heightPx);
    EXPECT_EQ(screen.window().border, d.border);
    EXPECT_FALSE(screen.backColor().has_value());

    for (int i = 0; i < 12; ++i) {
        const Label& line = screen.label("meslabel1", i);
        EXPECT_EQ(line.rect().left, px(d.lineLeftPx)) << i;
        EXPECT_EQ(line.rect().top, px(d.lineTopsPx[i])) << i;
        EXPECT_EQ(line.rect().width, 9135) << i;
        EXPECT_EQ(line.rect().height, 615) << i;
        EXPECT_EQ(line.font().points, 15.75) << i;
        EXPECT_FALSE(line.isOpaque()) << i;
        EXPECT_TRUE(line.visible()) << i;
        EXPECT_EQ(line.caption(), "") << i;
    }

    const Rect buttonRect = pxRect(d.buttonXPx, d.buttonYPx, 121, 33);
    const CommandButton& nextPage = screen.button("Command2");
    EXPECT_EQ(nextPage.caption(), "NEXT PAGE");
    EXPECT_EQ(nextPage.rect().left, buttonRect.left);
    EXPECT_EQ(nextPage.rect().top, buttonRect.top);
    EXPECT_EQ(nextPage.rect().width, buttonRect.width);
    EXPECT_EQ(nextPage.rect().height, buttonRect.height);
    EXPECT_FALSE(nextPage.visible());
    if (d.finalCaption) {
        const CommandButton& final = screen.button("Command1");
        EXPECT_EQ(final.caption(), d.finalCaption);
        EXPECT_EQ(final.rect().left, buttonRect.left);
        EXPECT_EQ(final.rect().top, buttonRect.top);
        EXPECT_FALSE(final.visible());
    } else {
        EXPECT_EQ(screen.find("Command1"), nullptr);
    }
}

TEST_P(StoryScreen, TextFitsTheLayoutTable)
{
    const Design& d = GetParam();
    const StoryText text = parseStoryText(embeddedStoryText(d.name));
    const int lineCount = static_cast<int>(text.lines.size());
    EXPECT_EQ(lineCount, std::accumulate(d.pages.begin(), d.pages.end(), 0));

    std::vector<int> quickNext, pageEnd, dotLines;
    std::map<int, std::string> blankLines;
    for (int i = 0; i < lineCount; ++i) {
        const std::string& line = text.lines[i].text;
        if (text.lines[i].quickNext)
            quickNext.push_back(i);
        if (text.lines[i].pageEnd)
            pageEnd.push_back(i);
        if (isBlank(line))
            blankLines[i] = line;
        if (line == dot)
            dotLines.push_back(i);
        EXPECT_LE(Len(line), 32) << d.name << " line " << i << ": " << line;
    }
    EXPECT_EQ(quickNext, d.quickNext);
    EXPECT_EQ(pageEnd, d.pageEnd);
    EXPECT_EQ(blankLines, d.blankLines);
    EXPECT_EQ(dotLines, d.dotLines);
}

TEST_P(StoryScreen, PagesTurnAsTheTableSays)
{
    const Design& d = GetParam();
    const StoryText text = parseStoryText(embeddedStoryText(d.name));
    Simulation sim(gameScreens());
    sim.start(d.name);
    const std::vector<std::vector<std::string>> pages = testing_support::clickThroughText(sim, d.name);

    std::vector<int> sizes;
    std::vector<std::string> shown;
    for (const auto& page : pages) {
        sizes.push_back(static_cast<int>(page.size()));
        shown.insert(shown.end(), page.begin(), page.end());
    }
    EXPECT_EQ(sizes, d.pages);
    std::vector<std::string> expected;
    for (const StoryLine& line : text.lines)
        expected.push_back(line.text);
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StoryScreen, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<Design>& info) { return std::string(info.param.name); });

} // namespace
