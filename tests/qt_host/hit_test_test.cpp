// Where controls overlap, a click in a real window must reach the control the simulation's hit test
// names, or the hosts play different games with every other test passing. Real clicks through
// Qt's own event dispatch, and a sweep of every other pixel of a window comparing Qt's choice of widget
// with the runtime's.

#include "app/screen_list.h"
#include "runtime/journal.h"
#include "support/qt_game.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using namespace rt;
using testing_support::QtGame;

// The clicks the game was given, as a recording would name them.
struct ClickLog : Journal {
    void record(const JournalEvent& event) override
    {
        if (event.kind == JournalKind::Click)
            clicks.push_back(Control::displayName(event.control, event.index));
    }
    std::vector<std::string> clicks;
};

std::string nameOf(const Control* control)
{
    return control ? control->displayName() : "the window";
}

// The control whose widget Qt's hit-testing finds at a point: the one a press there would go to.
const Control* qtControlAt(QtGame& game, Screen& screen, QPoint point)
{
    const QWidget* hit = game.host.window(screen)->childAt(point);
    for (const Control* control : screen.controls()) {
        if (hit && game.host.widget(*control) == hit)
            return control;
    }
    EXPECT_EQ(hit, nullptr) << "a widget of no control at " << point.x() << "," << point.y();
    return nullptr;
}

// Every other pixel, so that a strip of one control two pixels wide is still met.
void expectSameHitsEverywhere(QtGame& game, Screen& screen)
{
    const WindowDesign& window = screen.window();
    int differing = 0;
    for (int y = 0; y < window.clientHeightPx; y += 2) {
        for (int x = 0; x < window.clientWidthPx; x += 2) {
            const Control* qt = qtControlAt(game, screen, QPoint(x, y));
            const Control* runtime = screen.controlAt(px(x), px(y));
            if (qt != runtime && ++differing <= 5)
                ADD_FAILURE() << screen.name() << " at " << x << "," << y << ": Qt hits " << nameOf(qt)
                              << ", the simulation " << nameOf(runtime);
        }
    }
    EXPECT_EQ(differing, 0);
}

struct Case {
    const char* screen;
    const char* moment;
    std::function<bool(Screen&)> ready; // the moment the sweep and the click wait for
    QPoint click;
    std::string clicked;
};

TEST(QtHitTesting, ClicksWhereControlsOverlapReachWhatTheSimulationReaches)
{
    const std::vector<Case> cases = {
        {"purasufight", "the keys are up, she stands at the start",
         [](Screen& s) { return s.button("numbutton", 0).visible(); },
         QPoint(8 + 25, 312), // the top edge of square 33, under its empty heroine place
         "masuimg(33)"},
        {"movemove", "the title card is up", [](Screen& s) { return s.image("Image6").visible(); },
         QPoint(12, 456), // the slow-down spot, empty but answering clicks, in front of the card
         "Image3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", " + c.moment);
        QtGame game(rinne::gameScreens(), 20.0);
        ClickLog log;
        game.manager.setJournal(&log);
        game.manager.start(c.screen);
        Screen& screen = *game.manager.loaded(c.screen);
        ASSERT_TRUE(game.waitFor([&] { return c.ready(screen); }));

        expectSameHitsEverywhere(game, screen);
        ASSERT_EQ(nameOf(screen.controlAt(px(c.click.x()), px(c.click.y()))), c.clicked);
        QTest::mouseClick(game.windowOf(c.screen), Qt::LeftButton, {}, c.click);
        EXPECT_EQ(log.clicks, std::vector<std::string>{c.clicked});
        game.manager.setJournal(nullptr);
    }
}

TEST(QtHitTesting, TheLadderIsTakenByAClickOnTheTopEdgeOfSquare33)
{
    QtGame game(rinne::gameScreens(), 20.0);
    game.manager.start("purasufight");
    Screen& screen = *game.manager.loaded("purasufight");
    ASSERT_TRUE(game.waitFor([&] { return screen.button("numbutton", 0).visible(); }));
    QTest::mouseClick(game.windowOf("purasufight"), Qt::LeftButton, {}, QPoint(8 + 25, 312));
    EXPECT_NE(screen.image("popimg", 33).picture(), nullptr) << "she stands on square 33";
    EXPECT_EQ(screen.image("Image1").picture(), nullptr) << "and no longer at the start";
    EXPECT_FALSE(game.host.widget(screen.image("popimg", 33))->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "showing her, the place takes clicks again";
}

} // namespace
