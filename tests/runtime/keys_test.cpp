// Play by keys on stand-in screens: which controls Tab reaches and in which order, the arrows in a grid,
// Enter as a click, and the focus shown only after a key.

#include "runtime/sim/simulation.h"
#include "runtime/spoken.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rt;
using testing_support::TestScreen;
using testing_support::testEntry;

// A 3 x 3 grid of clickable places, a heading that only shows text, a label hidden under an opaque card,
// an enabled button below the grid and a disabled one beside it, and a hidden one.
Layout gridLayout()
{
    // The heading comes first in the layout but gets no click handler, so the Tab test skips it
    // and the spoken test gives it the Text role.
    Layout layout{label("heading", pxRect(10, 0, 100, 15), "見出し")};
    for (int i = 0; i < 9; ++i)
        layout.push_back(image("cell", pxRect(10 + 40 * (i % 3), 20 + 40 * (i / 3), 30, 30)).at(i));
    layout.push_back(label("under", pxRect(200, 20, 60, 20), "下"));
    // The card spans x 190–270 and y 10–50, so it covers the whole "under" label (200–260, 20–40);
    // it is declared later, and the tests expect Tab to pass the label by.
    layout.push_back(label("card", pxRect(190, 10, 80, 40)).opaqueIn(Rgb{1, 2, 3}));
    layout.push_back(button("off", pxRect(200, 140, 60, 20), "off").disabled());
    // The OK button sits under the bottom row of cells (y 100–130), which is why Down from cell 6
    // or cell 8 lands on it.
    layout.push_back(button("ok", pxRect(10, 140, 60, 20), "OK"));
    layout.push_back(button("gone", pxRect(100, 140, 60, 20), "gone").hidden());
    return layout;
}

// The clicks vector is declared before sim, so it is built before the simulation whose handlers
// push into it.
struct Grid {
    std::vector<std::string> clicks;
    Simulation sim;
    Grid()
        : sim({testEntry("grid", gridLayout(), [this](TestScreen& s) {
              for (int i = 0; i < 9; ++i) {
                  s.image("cell", i).onClick([this, i] { clicks.push_back("cell(" + std::to_string(i) + ")"); });
                  // These spoken names are checked in the Spoken test, for example "マス3" for cell
                  // 3.
                  s.image("cell", i).speakAs([i] { return Speech{"マス" + std::to_string(i)}; });
              }
              // Only cell 4 has a DblClick handler, so a double press on any other cell gives a
              // single click.
              s.image("cell", 4).onDblClick([this] { clicks.push_back("cell(4) twice"); });
              s.label("under").onClick([this] { clicks.push_back("under"); });
              // The disabled and hidden buttons get handlers too, so the Tab test shows they are
              // skipped for being disabled or hidden, not for lacking a handler.
              for (const char* name : {"off", "ok", "gone"})
                  s.button(name).onClick([this, name] { clicks.push_back(name); });
          })})
    {
        sim.start("grid");
    }
    std::string focused() const
    {
        // screen() is only reachable on a non-const Simulation, hence the const_cast; an empty
        // stop means nothing has focus, and a stop without a control means the window itself.
        const auto& stop = const_cast<Simulation&>(sim).screen("grid").keyFocus().stop();
        if (!stop)
            return "none";
        return stop->control ? stop->control->displayName() : "window";
    }
    std::string after(Key key)
    {
        // Presses the key, then reports where the focus ended up.
        sim.press("grid", key);
        return focused();
    }
};

TEST(KeyFocus, TabGoesThroughWhatAClickReachesInReadingOrderAndRound)
{
    Grid grid;
    EXPECT_EQ(grid.focused(), "none");
    std::vector<std::string> forward;
    // Nine cells plus OK make ten stops, so the eleventh press wraps round to cell(0).
    for (int i = 0; i < 11; ++i)
        forward.push_back(grid.after(Key::Next));
    // Not the heading (no click), the label under the card, the disabled button or the hidden one.
    EXPECT_EQ(forward, (std::vector<std::string>{"cell(0)", "cell(1)", "cell(2)", "cell(3)", "cell(4)", "cell(5)",
                                                 "cell(6)", "cell(7)", "cell(8)", "ok", "cell(0)"}));
    // Previous from cell(0) wraps back to the last stop.
    EXPECT_EQ(grid.after(Key::Previous), "ok");
    EXPECT_EQ(grid.after(Key::Previous), "cell(8)");
    EXPECT_TRUE(grid.clicks.empty()) << "moving the focus clicks nothing";
}

TEST(KeyFocus, ArrowsMoveAsInAGridAndStopAtItsEdges)
{
    struct Case {
        int from;
        Key arrow;
        std::string to;
    };
    const Case cases[] = {
        {4, Key::Left, "cell(3)"},  {4, Key::Right, "cell(5)"}, {4, Key::Up, "cell(1)"}, {4, Key::Down, "cell(7)"},
        {2, Key::Right, "cell(2)"}, {0, Key::Up, "cell(0)"},    {6, Key::Down, "ok"},    {8, Key::Down, "ok"},
    };
    // Each case gets a fresh Grid so that no focus carries over from the case before.
    for (const Case& c : cases) {
        Grid grid;
        // From no focus, the first Next lands on cell(0), so from + 1 presses reach cell(from).
        for (int i = 0; i <= c.from; ++i)
            grid.sim.press("grid", Key::Next);
        ASSERT_EQ(grid.focused(), "cell(" + std::to_string(c.from) + ")");
        EXPECT_EQ(grid.after(c.arrow), c.to) << "from cell(" << c.from << ")";
    }
}

TEST(KeyFocus, EnterIsOneClickAndShiftEnterADoubleClickOnTheFocus)
{
    Grid grid;
    grid.sim.press("grid", Key::Press); // nothing has focus and the window takes no clicks
    // Five presses reach cell(4); Press clicks it once, and PressTwice gives a click and then its
    // DblClick.
    for (int i = 0; i < 5; ++i)
        grid.sim.press("grid", Key::Next);
    grid.sim.press("grid", Key::Press);
    grid.sim.press("grid", Key::PressTwice);
    grid.sim.press("grid", Key::Previous);
    // Previous moves the focus back to cell(3), which only gets its click.
    grid.sim.press("grid", Key::PressTwice); // a picture without DblClick: the second press does nothing
    EXPECT_EQ(grid.clicks, (std::vector<std::string>{"cell(4)", "cell(4)", "cell(4) twice", "cell(3)"}));
}

TEST(KeyFocus, ShowsOnlyAfterAKeyAndAClickHidesIt)
{
    Grid grid;
    const KeyFocus& focus = grid.sim.screen("grid").keyFocus();
    // A click moves the focus, but the focus stays unshown until a key is used.
    grid.sim.click("grid", "cell", 7);
    EXPECT_EQ(grid.focused(), "cell(7)") << "a click puts the focus where it clicked";
    EXPECT_FALSE(focus.shown());
    grid.sim.press("grid", Key::Next);
    EXPECT_EQ(grid.focused(), "cell(8)");
    EXPECT_TRUE(focus.shown());
    grid.sim.click("grid", "heading"); // a label without a click: no stop, but the mouse was used
    EXPECT_EQ(grid.focused(), "cell(8)");
    EXPECT_FALSE(focus.shown());
}

TEST(KeyFocus, ABoxHoldsEveryKeyAsItHoldsClicks)
{
    Grid grid;
    // Replaces OK's handler so that a press opens a box instead of logging a click.
    grid.sim.screen("grid").button("ok").onClick([&] { grid.sim.screen("grid").msgBox({.title = "t", .text = "x"}); });
    // Keys pressed while the box is open: had Next been delivered, the focus would have moved on
    // to cell(0), and had Press reached OK, a second box would have opened.
    grid.sim.onMessageBox([&](const MessageBoxRecord&) {
        grid.sim.press("grid", Key::Next);
        grid.sim.press("grid", Key::Press);
    });
    // From no focus, Previous goes to the last stop, OK.
    grid.sim.press("grid", Key::Previous);
    ASSERT_EQ(grid.focused(), "ok");
    grid.sim.press("grid", Key::Press);
    EXPECT_EQ(grid.focused(), "ok") << "the box gives the focus back where it was";
    EXPECT_TRUE(grid.clicks.empty());
    EXPECT_EQ(grid.sim.messageBoxes().size(), 1u);
}

TEST(KeyFocus, AButtonThatHidesItselfLetsTabGoOnFromWhereItStood)
{
    Simulation sim(
        {testEntry("page",
                   {label("line", pxRect(10, 10, 200, 20), "一行目"), button("next", pxRect(10, 100, 80, 20), "次"),
                    button("after", pxRect(100, 100, 80, 20), "後")},
                   [](TestScreen& s) {
                       // With a form click handler, the window itself becomes a stop ahead of its
                       // controls, so the order here is window, line, next, after.
                       s.form().onClick([] {});
                       // The button hides itself; the focus stays on it, and the next Tab goes on
                       // from its place.
                       s.button("next").onClick([&s] { s.button("next").setVisible(false); });
                       s.label("line").onClick([] {});
                       s.button("after").onClick([] {});
                   })});
    sim.start("page");
    // Reads name() rather than displayName(), so stops here are reported by their plain names.
    const auto focused = [&] {
        const auto& stop = sim.screen("page").keyFocus().stop();
        return !stop ? std::string("none") : stop->control ? stop->control->name() : std::string("window");
    };
    sim.press("page", Key::Next);
    EXPECT_EQ(focused(), "window") << "a window that takes clicks is the first stop";
    sim.press("page", Key::Next);
    // The second press lands on the clickable label "line" and the third on "next".
    sim.press("page", Key::Next);
    ASSERT_EQ(focused(), "next");
    sim.press("page", Key::Press);
    EXPECT_EQ(focused(), "next") << "the focus stays until a key moves it";
    sim.press("page", Key::Next);
    EXPECT_EQ(focused(), "after");
}

TEST(Spoken, RolesAndNamesFollowWhatTheMouseAndTheEyeMeet)
{
    Grid grid;
    Screen& screen = grid.sim.screen("grid");
    struct Case {
        const Control* control;
        Role role;
        std::string name;
    };
    // The label under the card still speaks as a button, while the opaque, textless card and the
    // hidden button speak as Hidden with no name.
    const Case cases[] = {
        {&screen.label("heading"), Role::Text, "見出し"}, {&screen.image("cell", 3), Role::Button, "マス3"},
        {&screen.button("ok"), Role::Button, "OK"},       {&screen.label("under"), Role::Button, "下"},
        {&screen.label("card"), Role::Hidden, ""},        {&screen.button("gone"), Role::Hidden, ""},
    };
    for (const Case& c : cases) {
        const Spoken spoken = spokenOf(*c.control);
        EXPECT_EQ(spoken.role, c.role) << c.control->displayName();
        EXPECT_EQ(spoken.name, c.name) << c.control->displayName();
    }
    // say() puts its argument in place of the {} in the pattern.
    EXPECT_EQ(say(screen, "タイル{}", 3), "タイル3");
}

} // namespace
