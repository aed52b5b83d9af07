// What a screen reader hears of a story screen: each line once, whole, as it ends, whether it was typed
// to its end or a click showed it at once; never a letter at a time, and nothing of a line of blanks.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "runtime/spoken.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

TEST(SpokenStory, EveryLineIsSaidOnceWholeWhetherTypedOrShownAtOnce)
{
    for (bool clicking : {false, true}) {
        SCOPED_TRACE(clicking ? "clicked through" : "typed");
        Simulation sim(rinne::gameScreens());
        sim.start("mesarea1");
        std::vector<std::string> lines;
        if (clicking) {
            for (const std::vector<std::string>& page : clickThroughText(sim, "mesarea1"))
                lines.insert(lines.end(), page.begin(), page.end());
        } else {
            while (!sim.screen("mesarea1").button("Command1").visible()) {
                sim.advance(100);
                if (sim.screen("mesarea1").button("Command2").visible()) {
                    const std::vector<std::string> page = shownLines(sim, "mesarea1");
                    lines.insert(lines.end(), page.begin(), page.end());
                    sim.click("mesarea1", "Command2");
                }
            }
            const std::vector<std::string> page = shownLines(sim, "mesarea1");
            lines.insert(lines.end(), page.begin(), page.end());
        }
        // A line of blanks is a pause in the telling, and says nothing.
        std::vector<std::string> expected;
        for (const std::string& line : lines) {
            std::string words = line;
            for (const std::string blank : {" ", "\u3000"}) {
                for (auto at = words.find(blank); at != std::string::npos; at = words.find(blank))
                    words.erase(at, blank.size());
            }
            if (!words.empty())
                expected.push_back("mesarea1: " + line);
        }
        ASSERT_LT(expected.size(), lines.size()) << "mesarea1 has a line of blanks";
        EXPECT_EQ(sim.announcements(), expected);
    }
}

TEST(SpokenStory, TheWindowSaysWhatPressingItDoesAndTheLinesAreText)
{
    Simulation sim(rinne::gameScreens());
    sim.start("mesarea1");
    sim.advance(3000);
    Screen& story = sim.screen("mesarea1");
    const Spoken window = spokenOf(story);
    EXPECT_EQ(window.name, "メッセージパート");
    EXPECT_EQ(window.description, "押すと、書きかけの文をすぐに全部表示します");
    const Spoken line = spokenOf(story.label("meslabel1", 0));
    EXPECT_EQ(line.role, Role::Button) << "a line takes a click, as the window does";
    EXPECT_EQ(line.name, story.label("meslabel1", 0).caption());
    EXPECT_EQ(spokenOf(story.label("meslabel1", 11)).role, Role::Hidden) << "an empty line says nothing";
}

} // namespace
