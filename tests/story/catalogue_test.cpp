// The twelve message screens against their design: windows, where the lines and buttons stand; and
// the text of each held to the rules of a story text (not to a copy of it), then played through page by
// page, each page ending where its marks and the twelve line labels say.

#include "app/screen_list.h"
#include "runtime/conversions.h"
#include "runtime/sim/simulation.h"
#include "story/story_page.h"
#include "story/story_text.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace rinne;

const std::string ideographicBlank = "\u3000\u3000\u3000\u3000\u3000";
const std::string asciiBlank = "          ";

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
};

const std::vector<Design>& designs()
{
    static const std::vector<Design> table = {
        {"mesarea1", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "NEXT AREA"},
        {"mesarea2", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 248, 432, "Challenge"},
        {"mesarea3", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 280, 432, "挑戦っ！"},
        {"mesarea4", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "Challenge"},
        {"mesarea5", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "BUTTLE"},
        {"mesarea6", "メッセージパート", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "Challenge"},
        {"mesarea7", "メッセージパート", 657, 471, Border::Sizable, 32, evenTopsPx(24), 256, 432, "Challenge"},
        {"mesareaepi1", "エピローグ", 659, 473, Border::Fixed, 24, evenTopsPx(24), 248, 432, "次のパートへ"},
        {"mesareaepi2", "エピローグ", 659, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, "数時間後・・"},
        {"mesareaepi3", "エピローグ", 638, 473, Border::Fixed, 32, evenTopsPx(24), 256, 432, nullptr},
        {"gameover",
         "げーむおーばー",
         638,
         452,
         Border::Fixed,
         24,
         {8, 40, 72, 104, 136, 160, 192, 232, 264, 296, 328, 360},
         248,
         416,
         nullptr},
        {"gameover2", "げーむおーばー", 638, 478, Border::Fixed, 32, evenTopsPx(16), 256, 424, nullptr},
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

// Every line fits its label (at most 32 characters; the widths in the face are the story checker's and
// the Qt text-fit test's), a blank line is one of the two blank forms, and the text fits the line table.
TEST_P(StoryScreen, TextKeepsTheRulesOfAStoryText)
{
    const Design& d = GetParam();
    const StoryText text = parseStoryText(embeddedStoryText(d.name));
    EXPECT_FALSE(text.lines.empty());
    EXPECT_LE(static_cast<int>(text.lines.size()), storyCapacity);
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i].text;
        EXPECT_LE(Len(line), 32) << d.name << " line " << i << ": " << line;
        if (isBlank(line)) {
            EXPECT_TRUE(line == ideographicBlank || line == asciiBlank) << d.name << " line " << i;
        }
    }
}

// A page ends after a line marked pageEnd, after the twelfth line it shows, or at the last line; every
// line shows, in order.
TEST_P(StoryScreen, PagesTurnWhereTheMarksSay)
{
    const Design& d = GetParam();
    const StoryText text = parseStoryText(embeddedStoryText(d.name));
    std::vector<std::vector<std::string>> expected(1);
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        expected.back().push_back(text.lines[i].text);
        const bool last = i + 1 == text.lines.size();
        if (!last && (text.lines[i].pageEnd || static_cast<int>(expected.back().size()) == pageSlots))
            expected.emplace_back();
    }

    Simulation sim(gameScreens());
    sim.start(d.name);
    EXPECT_EQ(testing_support::clickThroughText(sim, d.name), expected);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StoryScreen, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<Design>& info) { return std::string(info.param.name); });

} // namespace
