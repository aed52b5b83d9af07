// The message engine as the player meets it: typing and pauses, clicks that show a line whole, page
// ends and the end of the text.

#include "app/screen_list.h"
#include "runtime/conversions.h"
#include "runtime/sim/simulation.h"
#include "story/story_screens.h"
#include "story/story_text.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
using namespace rt;
using namespace rinne;
using testing_support::clickThroughText;
using testing_support::pageCaptions;
using testing_support::shownLines;

constexpr int waitTickMs = 45;
constexpr int charMs = 20;

std::vector<std::string> storyLinesOf(std::string_view screen)
{
    std::vector<std::string> lines;
    for (const StoryLine& line : parseStoryText(embeddedStoryText(screen)).lines)
        lines.push_back(line.text);
    return lines;
}

// What a player can see and what still runs; a click that "changes nothing" leaves it as it was.
struct ScreenState {
    std::vector<std::string> captions;
    bool nextPageShown;
    bool finalShown;
    bool pausing;
    bool typing;
    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

ScreenState stateOf(Simulation& sim, std::string_view name)
{
    Screen& s = sim.screen(name);
    const Control* final = s.find("Command1");
    return {pageCaptions(sim, name), s.button("Command2").visible(), final && final->visible(),
            s.timer("messagewaittimer").isEnabled(), s.timer("messagedisp").isEnabled()};
}

class Mesarea1 : public ::testing::Test {
protected:
    Mesarea1() { sim.start("mesarea1"); }
    std::string slot(int i) { return sim.screen("mesarea1").label("meslabel1", i).caption(); }
    void advanceTo(std::int64_t ms) { sim.advance(ms - sim.now()); }

    Simulation sim{gameScreens()};
    const std::vector<std::string> lines = storyLinesOf("mesarea1");
};

TEST_F(Mesarea1, TypesEachLineAtTwentyMillisecondsACharacterAfterItsPause)
{
    const StoryText text = parseStoryText(embeddedStoryText("mesarea1"));
    std::int64_t lineEndMs = 0;
    int pauseTicks = 10; // before the first line, and after every line not marked quickNext
    for (int i = 0; i < 10; ++i) {
        const std::string& line = text.lines[i].text;
        const std::int64_t startMs = lineEndMs + pauseTicks * waitTickMs;
        const int length = Len(line);
        advanceTo(startMs + charMs - 1);
        EXPECT_EQ(slot(i), "") << "line " << i;
        advanceTo(startMs + charMs);
        EXPECT_EQ(slot(i), Mid(line, 1, 1)) << "line " << i;
        advanceTo(startMs + charMs * length - 1);
        EXPECT_EQ(slot(i), Mid(line, 1, length - 1)) << "line " << i;
        advanceTo(startMs + charMs * length);
        EXPECT_EQ(slot(i), line) << "line " << i;
        lineEndMs = startMs + charMs * length;
        pauseTicks = text.lines[i].quickNext ? 1 : 10;
    }
    // Line 9 ends the page.
    EXPECT_TRUE(sim.screen("mesarea1").button("Command2").visible());
    sim.advance(10'000);
    EXPECT_EQ(slot(10), "");
}

// Hosts lay a line out whole from its first letter, so that no word jumps to the next line as it grows.
TEST_F(Mesarea1, ALabelIsHandedItsWholeLineWhenTheLineStartsAndShowsItsLettersAsTheyAreTyped)
{
    const Label& label = sim.screen("mesarea1").label("meslabel1", 0);
    const std::int64_t startMs = 10 * waitTickMs;
    advanceTo(startMs - 1);
    EXPECT_EQ(label.typedLine(), "");
    advanceTo(startMs);
    EXPECT_EQ(label.typedLine(), lines[0]);
    EXPECT_EQ(label.caption(), "");
    EXPECT_EQ(label.lettersToCome(), lines[0]);
    advanceTo(startMs + 3 * charMs);
    EXPECT_EQ(label.caption(), Mid(lines[0], 1, 3));
    EXPECT_EQ(label.lettersToCome(), Mid(lines[0], 4, Len(lines[0])));
    // Shown whole by a click, the line is a caption like any other.
    sim.click("mesarea1", "meslabel1", 0);
    EXPECT_EQ(label.caption(), lines[0]);
    EXPECT_EQ(label.typedLine(), "");
    EXPECT_EQ(label.lettersToCome(), "");
}

TEST_F(Mesarea1, AClickWhileTypingShowsTheLineWholeAndTheNextFollowsAfterItsPause)
{
    advanceTo(10 * waitTickMs + 3 * charMs);
    ASSERT_EQ(slot(0), Mid(lines[0], 1, 3));
    sim.click("mesarea1", "meslabel1", 0);
    EXPECT_EQ(slot(0), lines[0]);
    const std::int64_t clickMs = sim.now();
    advanceTo(clickMs + 10 * waitTickMs + charMs - 1);
    EXPECT_EQ(slot(1), "");
    advanceTo(clickMs + 10 * waitTickMs + charMs);
    EXPECT_EQ(slot(1), Mid(lines[1], 1, 1));
}

TEST_F(Mesarea1, AClickInAPauseShowsTheNextLineWholeAndEachFurtherClickOneMore)
{
    sim.advance(100);
    sim.clickAt("mesarea1", 300, 425);
    EXPECT_EQ(shownLines(sim, "mesarea1"), std::vector<std::string>(lines.begin(), lines.begin() + 1));
    sim.click("mesarea1", "meslabel1", 7); // any line label will do, filled or not
    EXPECT_EQ(shownLines(sim, "mesarea1"), std::vector<std::string>(lines.begin(), lines.begin() + 2));
}

TEST_F(Mesarea1, ADoubleClickShowsTwoLines)
{
    struct Case {
        const char* where;
        std::function<void(Simulation&)> doubleClick;
    };
    const std::vector<Case> cases = {
        {"a line label", [](Simulation& s) { s.doubleClick("mesarea1", "meslabel1", 0); }},
        {"the window", [](Simulation& s) { s.doubleClickAt("mesarea1", 300, 425); }},
    };
    for (const Case& c : cases) {
        Simulation fresh(gameScreens());
        fresh.start("mesarea1");
        c.doubleClick(fresh);
        EXPECT_EQ(shownLines(fresh, "mesarea1"), std::vector<std::string>(lines.begin(), lines.begin() + 2)) << c.where;
    }
}

TEST_F(Mesarea1, ClicksWhileAButtonWaitsChangeNothing)
{
    auto clickEverywhere = [this] {
        sim.clickAt("mesarea1", 300, 425);
        sim.doubleClickAt("mesarea1", 300, 425);
        for (int i : {0, 5, 11})
            sim.doubleClick("mesarea1", "meslabel1", i);
        sim.advance(5000);
    };
    clickThroughText(sim, "mesarea1"); // to the final button
    const ScreenState atTextEnd = stateOf(sim, "mesarea1");
    ASSERT_TRUE(atTextEnd.finalShown);
    clickEverywhere();
    EXPECT_EQ(stateOf(sim, "mesarea1"), atTextEnd);

    Simulation paged(gameScreens());
    paged.start("mesarea1");
    while (!paged.screen("mesarea1").button("Command2").visible())
        paged.clickAt("mesarea1", 300, 425);
    const ScreenState atPageEnd = stateOf(paged, "mesarea1");
    paged.clickAt("mesarea1", 300, 425);
    paged.doubleClick("mesarea1", "meslabel1", 3);
    paged.advance(5000);
    EXPECT_EQ(stateOf(paged, "mesarea1"), atPageEnd);
}

TEST(MessageEngine, ClicksOnTheClockChangeNothing)
{
    for (const char* screen : {"mesarea3", "mesarea4", "mesarea5"}) {
        Simulation sim(gameScreens());
        sim.start(screen);
        sim.advance(100);
        const ScreenState before = stateOf(sim, screen);
        const std::vector<std::pair<const char*, int>> clockLabels = {
            {"minute", notAnArray}, {"second", notAnArray}, {"Label6", 0}, {"Label6", 1}};
        for (const auto& [name, index] : clockLabels)
            sim.doubleClick(screen, name, index);
        if (sim.screen(screen).find("nokoritimeyou") && sim.screen(screen).label("nokoritimeyou").visible())
            sim.doubleClick(screen, "nokoritimeyou");
        EXPECT_EQ(stateOf(sim, screen), before) << screen;
        // And the typing goes on as if nothing happened: the first line's first character at 470 ms.
        sim.advance(10 * waitTickMs + charMs - sim.now());
        EXPECT_EQ(shownLines(sim, screen).size(), 1u) << screen;
    }
}

TEST(MessageEngine, ATextWhoseLastLineEndsAPageShowsTheFinalButton)
{
    Simulation sim(gameScreens());
    sim.start("mesarea3");
    const auto pages = clickThroughText(sim, "mesarea3");
    Screen& screen = sim.screen("mesarea3");
    EXPECT_EQ(pages.back().back(), storyLinesOf("mesarea3").back());
    EXPECT_TRUE(screen.button("Command1").visible());
    EXPECT_EQ(screen.button("Command1").caption(), "挑戦っ！");
    EXPECT_FALSE(screen.button("Command2").visible());
}

TEST(MessageEngine, NextPageClearsAllTwelveLabelsBeforeTheNextLine)
{
    Simulation sim(gameScreens());
    sim.start("mesarea2");
    const std::vector<std::string> lines = storyLinesOf("mesarea2");
    // Page one has nine lines; the second fills all twelve labels and ends on a pageEnd mark as well.
    for (std::size_t shown = 0; shown < 21; ++shown) {
        if (sim.screen("mesarea2").button("Command2").visible())
            sim.click("mesarea2", "Command2");
        sim.clickAt("mesarea2", 300, 425);
    }
    ASSERT_TRUE(sim.screen("mesarea2").button("Command2").visible());
    EXPECT_EQ(pageCaptions(sim, "mesarea2"), std::vector<std::string>(lines.begin() + 9, lines.begin() + 21));

    sim.click("mesarea2", "Command2");
    EXPECT_EQ(pageCaptions(sim, "mesarea2"), std::vector<std::string>(pageSlots, ""));
    EXPECT_FALSE(sim.screen("mesarea2").button("Command2").visible());
    // Line 20 was not marked quickNext: the full pause, then line 21 types into the top label.
    sim.advance(10 * waitTickMs + charMs - 1);
    EXPECT_EQ(pageCaptions(sim, "mesarea2"), std::vector<std::string>(pageSlots, ""));
    sim.advance(1);
    EXPECT_EQ(shownLines(sim, "mesarea2"), std::vector<std::string>{Mid(lines[21], 1, 1)});
}

// A text of our own for what the game's texts never do: a page that ends only because it is full,
// on a line marked quickNext.
TEST(MessageEngine, AFullPageEndsAfterItsTwelfthLineAndKeepsThatLinesPause)
{
    static const MessageScreenDesign design = [] {
        MessageScreenDesign s = storyScreenDesign("mesarea1");
        s.name = "fixture";
        return s;
    }();
    auto text = std::make_shared<StoryText>();
    for (int i = 0; i < 14; ++i)
        text->lines.push_back({"行" + std::to_string(i), i == 11, i == 13});
    std::vector<ScreenEntry> screens = gameScreens();
    screens.push_back({"fixture", ScreenKind::Story, [text](ScreenManager& m) -> std::unique_ptr<Screen> {
                           return std::make_unique<MessageScreen>(m, design, text);
                       }});
    Simulation sim(std::move(screens));
    sim.start("fixture");
    for (int i = 0; i < 11; ++i)
        sim.clickAt("fixture", 300, 425);
    EXPECT_FALSE(sim.screen("fixture").button("Command2").visible());
    sim.clickAt("fixture", 300, 425);
    EXPECT_TRUE(sim.screen("fixture").button("Command2").visible());
    EXPECT_EQ(shownLines(sim, "fixture").back(), "行11");

    sim.click("fixture", "Command2");
    sim.advance(waitTickMs + charMs - 1);
    EXPECT_EQ(shownLines(sim, "fixture"), std::vector<std::string>{});
    sim.advance(1);
    EXPECT_EQ(shownLines(sim, "fixture"), std::vector<std::string>{"行"});

    // The last line carries a pageEnd mark: the final button, not NEXT PAGE.
    sim.clickAt("fixture", 300, 425);
    sim.clickAt("fixture", 300, 425);
    EXPECT_EQ(shownLines(sim, "fixture"), (std::vector<std::string>{"行12", "行13"}));
    EXPECT_TRUE(sim.screen("fixture").button("Command1").visible());
    EXPECT_FALSE(sim.screen("fixture").button("Command2").visible());
}

} // namespace
