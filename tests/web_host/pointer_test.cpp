// The browser sees only presses and releases at points of a window; these are the clicks and double
// clicks the game must get from them, as it gets them on the desktop.

#include "app/web/pointer.h"
#include "runtime/screen.h"
#include "runtime/sim/simulation.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
using namespace rt;

// A window 300 x 200 with two labels and a button side by side; every click and double click is
// written down as "name:click" or "name:dbl" ("window" for the background).
class PointerTest : public ::testing::Test {
protected:
    // The setup lambda wires every handler of screen "s" into `seen`, so each case can read back
    // exactly which events fired and in what order.
    PointerTest()
        : sim({testing_support::testEntry(
              "s",
              {label("left", pxRect(10, 10, 50, 30)), label("right", pxRect(70, 10, 50, 30)),
               button("ok", pxRect(130, 10, 50, 30), "OK")},
              [this](testing_support::TestScreen& s) {
                  s.form().onClick([this] { seen.push_back("window:click"); });
                  s.form().onDblClick([this] { seen.push_back("window:dbl"); });
                  // Both labels get click and double-click handlers, but the button below gets
                  // only a click; the button case then expects two clicks where a label would give
                  // a click and a double click.
                  for (const char* name : {"left", "right"}) {
                      s.label(name).onClick([this, name] { seen.push_back(std::string(name) + ":click"); });
                      s.label(name).onDblClick([this, name] { seen.push_back(std::string(name) + ":dbl"); });
                  }
                  s.button("ok").onClick([this] { seen.push_back("ok:click"); });
              })}),
          pointer(sim.manager())
    {
        // Starting "s" loads the screen, so the tests' `sim.screen("s")` can find it.
        sim.start("s");
    }

    // `sim` is declared before `pointer`, so it is built first and `pointer(sim.manager())`
    // receives a manager that already exists.
    Simulation sim;
    webhost::Pointer pointer;
    std::vector<std::string> seen;
};

struct Step {
    char action; // 'p' press, 'r' release
    // `timeMs` matters only for presses; releases are passed on without a time.
    double x, y, timeMs;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// Points inside each control; for example, "left" spans x 10 to 60 and y 10 to 40, so (30, 20)
// hits it. (150, 150) lies below every control, so it hits the window's background.
const std::map<std::string, std::pair<double, double>> at = {
    {"left", {30, 20}}, {"right", {90, 20}}, {"ok", {150, 20}}, {"window", {150, 150}}};

// `dx` moves the press sideways to test the distance limit: dx 6 presses at x 36, six pixels from
// the first press at 30.
Step press(const char* where, double timeMs, double dx = 0)
{
    return {'p', at.at(where).first + dx, at.at(where).second, timeMs};
}
Step release(const char* where, double dx = 0)
{
    return {'r', at.at(where).first + dx, at.at(where).second, 0};
}

TEST_F(PointerTest, PressesAndReleasesBecomeTheDesktopsClicksAndDoubleClicks)
{
    const std::vector<Case> cases = {
        {"a click on a label", {press("left", 0), release("left")}, {"left:click"}},
        {"a release off the label pressed clicks nothing", {press("left", 0), release("window")}, {}},
        {"nor does one on another label", {press("left", 0), release("right")}, {}},
        {"a second press within 400 ms is a double click; its release no click",
         {press("left", 0), release("left"), press("left", 399), release("left")},
         {"left:click", "left:dbl"}},
        {"400 ms apart, two clicks",
         {press("left", 0), release("left"), press("left", 400), release("left")},
         {"left:click", "left:click"}},
        {"more than 5 px apart, two clicks",
         {press("left", 0), release("left"), press("left", 100, 6), release("left", 6)},
         {"left:click", "left:click"}},
        {"within 5 px, a double click",
         {press("left", 0), release("left"), press("left", 100, 5), release("left", 5)},
         {"left:click", "left:dbl"}},
        {"a third fast press starts afresh",
         {press("left", 0), release("left"), press("left", 100), release("left"), press("left", 200), release("left")},
         {"left:click", "left:dbl", "left:click"}},
        {"a fast double click on a button is two clicks",
         {press("ok", 0), release("ok"), press("ok", 100), release("ok")},
         {"ok:click", "ok:click"}},
        {"the window's own background",
         {press("window", 0), release("window"), press("window", 50), release("window")},
         {"window:click", "window:dbl"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Clears what the pointer remembers from the last case, so one case's last press cannot
        // pair with the next case's first.
        pointer.forget();
        Screen& screen = sim.screen("s");
        for (const Step& step : c.steps) {
            // Each case's times are shifted by 10,000 ms per case index, so no case starts within
            // 400 ms of the one before; case 3, for example, presses at 30,000 and 30,399.
            if (step.action == 'p')
                pointer.press(screen, step.x, step.y, 10'000 * (&c - cases.data()) + step.timeMs);
            else
                pointer.release(screen, step.x, step.y);
        }
        // The whole sequence is compared, so its order counts as well as its contents.
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(PointerTest, APressThatAMessageBoxInterruptsClicksNothing)
{
    Screen& screen = sim.screen("s");
    pointer.press(screen, 30, 20, 0);
    // Between press and release, so the release that follows must find no press to complete.
    pointer.forget(); // the box took the mouse
    pointer.release(screen, 30, 20);
    EXPECT_TRUE(seen.empty());
}

} // namespace
