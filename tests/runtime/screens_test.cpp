// Loading, showing, hand-overs, unloading and program end, and where clicks land.

#include "runtime/sim/simulation.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::TestScreen;
using testing_support::testEntry;

// Shared by the "to" screen: a countdown caption designed as "1000" and an enabled 1000 ms timer.
const Layout clockLayout = {label("nokoritimeyou", pxRect(0, 0, 33, 17), "1000"), timer("countdown", 1000, true)};

TEST(HandOver, WritesIntoTheTargetAfterItsFormLoadAndUnloadsTheCaller)
{
    std::vector<std::string> events;
    Simulation sim({
        testEntry("from", {button("go", pxRect(0, 0, 50, 20), "go")},
                  [&](TestScreen& s) {
                      s.button("go").onClick([&s, &events] {
                          // The carry callback gets the target after its FormLoad has run but
                          // before it is shown, and the events show the caller unloading only
                          // after the callback.
                          s.handOver("to", [&](Screen& target) {
                              events.push_back("carry sees " + target.label("nokoritimeyou").caption());
                              target.label("nokoritimeyou").setCaption("1585");
                          });
                          // The rest of the handler runs on a screen that is already unloaded.
                          events.push_back(std::string("after: caller loaded ") + (s.isLoaded() ? "yes" : "no"));
                          // Writing to a control of the screen that was just unloaded is expected
                          // to go through without a crash.
                          s.button("go").setCaption("still safe to touch");
                      });
                      s.onUnload = [&](TestScreen&) { events.push_back("from unloads"); };
                  }),
        testEntry("to", clockLayout,
                  [&](TestScreen& s) {
                      s.onLoad = [&](TestScreen& t) {
                          events.push_back("to loads, visible " + std::string(t.visible() ? "yes" : "no"));
                          t.label("nokoritimeyou").setCaption("1000");
                      };
                  }),
    });
    sim.start("from");
    sim.click("from", "go");
    // The order checks that the target loads hidden, the carry sees the caption FormLoad set, and
    // only then does the caller unload and the rest of its handler run.
    EXPECT_EQ(events, (std::vector<std::string>{"to loads, visible no", "carry sees 1000", "from unloads",
                                                "after: caller loaded no"}));
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"to"});
    EXPECT_EQ(sim.screen("to").label("nokoritimeyou").caption(), "1585");
    // Only the target's window remains open.
    EXPECT_EQ(sim.openWindowCount(), 1);
}

TEST(HandOver, AnUnloadedScreenGetsNoFurtherTicks)
{
    int ticks = 0;
    Simulation sim({
        testEntry("game", {timer("t", 100, true)},
                  [&](TestScreen& s) {
                      s.timer("t").onTick([&] {
                          // The third tick, at 300 ms, hands over; without the unload stopping the
                          // timer, a 2000 ms advance would give 20 ticks.
                          if (++ticks == 3)
                              s.handOver("next");
                      });
                  }),
        testEntry("next", {}),
    });
    sim.start("game");
    sim.advance(2000);
    EXPECT_EQ(ticks, 3);
    // The game screen is gone, and only the screen it handed over to stays loaded.
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"next"});
}

TEST(Loading, ReadingAnotherScreensControlLoadsItHidden)
{
    int loads = 0;
    Simulation sim({
        testEntry("game", {label("x", pxRect(0, 0, 10, 10))},
                  [&](TestScreen& s) {
                      // Reading the library's label loads the library if it is not loaded yet.
                      s.form().onClick([&s] { s.label("x").setCaption(s.other("library").label("colour").caption()); });
                  }),
        testEntry("library", {label("colour", pxRect(0, 0, 10, 10), "pink")},
                  [&](TestScreen& s) { s.onLoad = [&](TestScreen&) { ++loads; }; }),
    });
    sim.start("game");
    // The point (200, 150) lies outside the label at (0, 0, 10, 10), so both clicks go to the
    // form.
    sim.clickAt("game", 200, 150);
    sim.clickAt("game", 200, 150);
    EXPECT_EQ(sim.screen("game").label("x").caption(), "pink");
    // The second click finds the library already loaded, so its FormLoad runs only once.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(sim.isLoaded("library"));
    // A screen loaded by reading its control stays loaded but is never shown.
    EXPECT_FALSE(sim.isVisible("library"));
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"game"});
}

TEST(Loading, ALoadAfterAnUnloadStartsFromTheDesignValues)
{
    Simulation sim({testEntry("s", {label("x", pxRect(0, 0, 10, 10), "design")}), testEntry("other", {})});
    // Starts on "other" so that "s" is loaded for the first time by the manager call below.
    sim.start("other");
    Screen& first = sim.manager().loadScreen("s");
    first.label("x").setCaption("changed");
    sim.manager().unloadScreen("s");
    // The caption set before the unload does not survive it; the new load starts again from the
    // layout's "design".
    EXPECT_EQ(sim.manager().loadScreen("s").label("x").caption(), "design");
}

// Closing the last window ends the program only if nothing else is loaded: a screen that touched the
// library must unload it in its formUnload.
TEST(ProgramEnd, ClosingTheLastWindowEndsTheProgramUnlessALibraryStaysLoaded)
{
    // Runs the same program twice, once with the game unloading the library in its FormUnload and
    // once without.
    for (const bool unloadsLibrary : {true, false}) {
        Simulation sim({
            testEntry("game", {label("x", pxRect(0, 0, 10, 10))},
                      [&](TestScreen& s) {
                          // Touching the library in FormLoad loads it hidden.
                          s.onLoad = [](TestScreen& t) { t.other("library"); };
                          if (unloadsLibrary)
                              s.onUnload = [](TestScreen& t) { t.unloadOther("library"); };
                      }),
            testEntry("library", {}),
        });
        sim.start("game");
        ASSERT_TRUE(sim.isLoaded("library"));
        sim.close("game");
        EXPECT_EQ(sim.hasEnded(), unloadsLibrary) << "unloadsLibrary " << unloadsLibrary;
        EXPECT_EQ(sim.isLoaded("library"), !unloadsLibrary);
        // A library left loaded still counts as an open window, even though it was never shown.
        EXPECT_EQ(sim.openWindowCount(), unloadsLibrary ? 0 : 1);
    }
}

// The clock runs out while a handler waits in a message box: the game is handed over to the
// game-over screen under the handler's feet. The rest of the handler must neither crash, nor bring
// the library back (it would keep the process alive), nor ask the player anything more.
TEST(ProgramEnd, AHandlerWhoseScreenWasUnloadedWhileItWaitedLoadsNothingBack)
{
    Simulation sim({
        testEntry("game",
                  {button("b", pxRect(0, 0, 50, 20), "b"), label("nokoritimeyou", pxRect(0, 0, 1, 1), "2"),
                   image("pic", pxRect(0, 30, 10, 10)), timer("countdown", 1000, true)},
                  [](TestScreen& s) {
                      // While the first box waits, the countdown goes from 2 to 1, 0 and -1; the
                      // third tick hands over to gameover, whose unload of "game" also unloads the
                      // library.
                      s.timer("countdown").onTick([&s] {
                          Label& left = s.label("nokoritimeyou");
                          left.setNumber(left.number() - 1);
                          if (left.number() < 0)
                              s.handOver("gameover");
                      });
                      s.button("b").onClick([&s] {
                          // The library is loaded at the first click and unloaded again when the
                          // countdown hands over.
                          s.other("library");
                          s.msgBox({.text = "first box"});
                          // Runs only after the screen was unloaded; the test expects exactly one
                          // recorded box, so this second box is never shown.
                          s.msgBox({.text = "second box"});
                          // After the unload, this read must not load the library back, since the
                          // loaded screens end up as gameover alone.
                          s.image("pic").copyPicture(s.other("library").image("slot"));
                          // This hand-over never happens, because "next" is never loaded.
                          s.handOver("next");
                      });
                      s.onUnload = [](TestScreen& t) { t.unloadOther("library"); };
                  }),
        testEntry("library", {image("slot", pxRect(0, 0, 10, 10))}),
        testEntry("gameover", {}),
        testEntry("next", {}),
    });
    sim.start("game");
    // The delay is set after start but before the click, so the first box waits 60 seconds of
    // virtual time.
    sim.setMessageBoxDelay(60000);
    sim.click("game", "b");
    EXPECT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"gameover"});
    sim.close("gameover");
    // The program ends only because the library was unloaded along with the game.
    EXPECT_TRUE(sim.hasEnded());
}

TEST(Clicks, ADoubleClickGivesClickThenDblClickExceptOnAButton)
{
    std::vector<std::string> events;
    Simulation sim({testEntry(
        "s",
        {label("L", pxRect(0, 0, 50, 20)), image("I", pxRect(60, 0, 20, 20)), button("B", pxRect(100, 0, 50, 20), "b")},
        [&](TestScreen& s) {
            s.label("L").onClick([&] { events.push_back("L click"); });
            s.label("L").onDblClick([&] { events.push_back("L dbl"); });
            s.image("I").onClick([&] { events.push_back("I click"); });
            s.image("I").onDblClick([&] { events.push_back("I dbl"); });
            s.button("B").onClick([&] { events.push_back("B click"); });
            s.form().onClick([&] { events.push_back("form click"); });
            s.form().onDblClick([&] { events.push_back("form dbl"); });
        })});
    sim.start("s");
    sim.doubleClick("s", "L");
    sim.doubleClick("s", "I");
    // A button gets two Clicks and no DblClick.
    sim.doubleClick("s", "B");
    // An empty point on the form gives the form a Click and then a DblClick.
    sim.doubleClickAt("s", 200, 150);
    EXPECT_EQ(events, (std::vector<std::string>{"L click", "L dbl", "I click", "I dbl", "B click", "B click",
                                                "form click", "form dbl"}));
}

TEST(Clicks, ADoubleClickOnAButtonThatHandsOverClicksItOnce)
{
    int clicks = 0;
    Simulation sim({testEntry("from", {button("go", pxRect(0, 0, 50, 20), "go")},
                              [&](TestScreen& s) {
                                  s.button("go").onClick([&s, &clicks] {
                                      ++clicks;
                                      s.handOver("to");
                                  });
                              }),
                    testEntry("to", {})});
    sim.start("from");
    // The first click hands over and unloads "from", so the second click of the pair has nowhere
    // to land.
    sim.doubleClick("from", "go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"to"});
}

TEST(Clicks, AClickReachesTheFrontMostVisibleControlThere)
{
    std::vector<std::string> events;
    Simulation sim({testEntry("s",
                              {label("under", pxRect(0, 0, 100, 100)), image("card", pxRect(0, 0, 100, 100)),
                               button("hiddenButton", pxRect(0, 0, 100, 100), "h").hidden(),
                               button("off", pxRect(150, 0, 50, 50), "off").disabled(),
                               label("behindOff", pxRect(150, 0, 50, 50))},
                              [&](TestScreen& s) {
                                  s.label("under").onClick([&] { events.push_back("under"); });
                                  s.image("card").onClick([&] { events.push_back("card"); });
                                  s.button("off").onClick([&] { events.push_back("off"); });
                                  s.label("behindOff").onClick([&] { events.push_back("behindOff"); });
                                  s.form().onClick([&] { events.push_back("form"); });
                              })});
    sim.start("s");
    sim.click("s", "under"); // the card lies over it and takes the click
    sim.screen("s").image("card").setVisible(false);
    sim.click("s", "under");
    // The disabled button stands over "behindOff", and neither of them logs the click.
    sim.click("s", "off"); // a disabled button swallows the click
    // No control covers (250, 150), so the form takes the click.
    sim.clickAt("s", 250, 150);
    EXPECT_EQ(events, (std::vector<std::string>{"card", "under", "form"}));
}

} // namespace

namespace {
using namespace rt;
// A screen binds its controls once, when it is built: a wrong name, kind or array size stops it there
// rather than when some handler first runs.
struct Bound : Screen {
    // The constructor binds a label and an image array as soon as the screen is built, so any
    // binding error stops construction.
    Bound(ScreenManager& manager, const Layout& layout, int cells)
        : Screen(manager, "bound", WindowDesign{"bound", 100, 100, Border::Fixed, {}}, layout)
    {
        RT_CHECK(label("L").caption() == "x", "bound");
        // The array must hold exactly as many controls named "cell" as the layout declares: asking
        // for 3 of 2 fails on the missing cell(2), and asking for 1 of 2 fails on the count.
        const ControlArray<Image> bound = images("cell", cells);
        RT_CHECK(bound.size() == cells, "bound");
    }
};

TEST(BindingControlsDeathTest, AWrongNameKindOrArraySizeFailsWhenTheScreenIsBuilt)
{
    // The threadsafe style re-runs the test binary for each death test rather than forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Layout cells = {label("L", pxRect(0, 0, 10, 10), "x"), image("cell", pxRect(0, 0, 5, 5)).at(0),
                          image("cell", pxRect(5, 0, 5, 5)).at(1)};
    // A simulation with no screens, used only for its manager.
    Simulation sim({});
    EXPECT_NO_FATAL_FAILURE(Bound(sim.manager(), cells, 2));
    // The parentheses are escaped because the death message is matched as a regular expression.
    EXPECT_DEATH(Bound(sim.manager(), cells, 3), "has no Image cell\\(2\\)");
    EXPECT_DEATH(Bound(sim.manager(), cells, 1), "declares 2 controls cell, not 1");
    const Layout labelAsImage = {label("L", pxRect(0, 0, 10, 10), "x"), label("cell", pxRect(0, 0, 5, 5)).at(0)};
    // A label named "cell" is the wrong kind, so binding it as an Image fails as if it were
    // missing.
    EXPECT_DEATH(Bound(sim.manager(), labelAsImage, 1), "has no Image cell\\(0\\)");
    // With an empty layout, binding fails on the first lookup, the label L.
    EXPECT_DEATH(Bound(sim.manager(), {}, 0), "has no Label L");
}
} // namespace
