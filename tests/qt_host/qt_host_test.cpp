// The Qt host with real widgets, on Qt's offscreen platform: window sizes and captions, clicks reaching
// their handlers, and timers ticking on while a message box is open.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"
#include "support/qt_application.h"
#include "support/qt_game.h"
#include "support/test_screen.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::QtGame;
using testing_support::TestScreen;
using testing_support::testEntry;

// Hands back the QApplication shared by these tests; the font test calls it because it builds
// QFont and QFontInfo objects before any QtGame exists.
QApplication& application()
{
    return testing_support::qtApplication();
}

TEST(QtHost, WindowsHaveTheirClientSizesCaptionsAndColours)
{
    // The host builds a widget for each control of the real game screens; sizes, captions, the
    // palette colour and one heading's geometry are read from those widgets, not from the runtime
    // designs.
    QtGame game(rinne::gameScreens());
    game.manager.start("maintitle");
    qthost::GameWindow* title = game.host.window(*game.manager.loaded("maintitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->size(), QSize(593, 477));
    EXPECT_EQ(title->windowTitle(), QString("メインタイトル"));
    EXPECT_EQ(title->palette().color(QPalette::Window), QColor(255, 192, 255));
    QWidget* heading = game.host.widget(*game.manager.loaded("maintitle")->find("Label1"));
    EXPECT_EQ(heading->geometry(), QRect(72, 72, 489, 49));
    EXPECT_EQ(heading->font().pixelSize(), 37); // 27.75 points at 96 dpi

    // The hand-over is called on the screen directly rather than through a click, so only the warp
    // zone's window and one button's geometry are checked here.
    game.manager.loaded("maintitle")->handOver("warpzone");
    qthost::GameWindow* warp = game.host.window(*game.manager.loaded("warpzone"));
    EXPECT_EQ(warp->size(), QSize(537, 402));
    EXPECT_EQ(warp->windowTitle(), QString("ワープゾーン"));
    EXPECT_EQ(game.host.widget(*game.manager.loaded("warpzone")->find("warpbutton16"))->geometry(),
              QRect(384, 264, 105, 49));
}

TEST(QtHost, JapaneseTextUsesAProportionalGothicFace)
{
    application();
    // QFontInfo reports the family the font actually resolved to, so this fails if the built-in
    // face is not found and Qt substitutes another.
    const QFontInfo info(qthost::designFont(rt::Font{15.75}));
    // The built-in cut of Ume P Gothic, whatever the machine has installed.
    EXPECT_EQ(info.family().toStdString(), "Rinne Gothic");
    EXPECT_FALSE(info.fixedPitch());
    // Its glyphs are Ume P Gothic's own: the same advances for every character of a story line.
    QFont installed(qthost::designFont(rt::Font{15.75}));
    installed.setFamilies({QStringLiteral("Ume P Gothic")});
    const QString line = QStringLiteral("「ふぁ……よく寝たぁ。ソウタ、おはよー」ABC 123");
    // The line mixes kana, kanji, ellipsis, Latin letters and digits; equal total advances against
    // the installed face stand for the same glyph widths across a story line.
    EXPECT_EQ(QFontMetrics(qthost::designFont(rt::Font{15.75})).horizontalAdvance(line),
              QFontMetrics(installed).horizontalAdvance(line));
}

TEST(QtHost, ClicksOnTheTitleLabelRevealTheContinueButton)
{
    QtGame game(rinne::gameScreens());
    game.manager.start("maintitle");
    QWindow* window = game.windowOf("maintitle");
    const QPoint title = game.centreOf("maintitle", "Label1");
    // Nine clicks on the heading leave the continue button hidden and the tenth shows it, so the
    // reveal happens exactly on the tenth click.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(window, Qt::LeftButton, {}, title);
    EXPECT_FALSE(game.manager.loaded("maintitle")->button("Command2").visible());
    QTest::mouseClick(window, Qt::LeftButton, {}, title);
    EXPECT_TRUE(game.manager.loaded("maintitle")->button("Command2").visible());
    // Both the runtime's flag and the Qt widget are checked, since the button must be shown in the
    // window and not only in the model.
    EXPECT_TRUE(game.host.widget(game.manager.loaded("maintitle")->button("Command2"))->isVisible());

    QTest::mouseClick(window, Qt::LeftButton, {}, game.centreOf("maintitle", "Command2"));
    // The hand-over after the click is waited for rather than assumed to have happened when
    // mouseClick returns; the title screen must then be unloaded.
    EXPECT_TRUE(game.waitFor([&] { return game.manager.loaded("warpzone") != nullptr; }));
    EXPECT_EQ(game.manager.loaded("maintitle"), nullptr);
}

TEST(QtHost, ADoubleClickOnALabelGivesClickThenDblClick)
{
    std::vector<std::string> events;
    QtGame game(
        {testEntry("s", {label("L", pxRect(10, 10, 100, 30), "double me"), button("B", pxRect(10, 60, 80, 30), "b")},
                   [&](TestScreen& s) {
                       s.label("L").onClick([&] { events.push_back("click"); });
                       s.label("L").onDblClick([&] { events.push_back("dbl"); });
                       s.button("B").onClick([&] { events.push_back("button"); });
                   })});
    game.manager.start("s");
    // A label with both handlers must report the pair of clicks as one click then one double
    // click, while the button, which has no double-click handler, reports two clicks.
    QTest::mouseDClick(game.windowOf("s"), Qt::LeftButton, {}, game.centreOf("s", "L"));
    QTest::mouseDClick(game.windowOf("s"), Qt::LeftButton, {}, game.centreOf("s", "B"));
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dbl", "button", "button"}));
}

TEST(QtHost, TimersTickWhileAMessageBoxIsOpenExceptTheOneWaitingInIt)
{
    int oneShotTicks = 0;
    int otherTicks = 0;
    int ticksWhileOpen = 0;
    // The one-shot timer opens a box from inside its own tick handler; ticksWhileOpen counts the
    // other timer's ticks between the box opening and closing.
    QtGame game({testEntry("s", {timer("oneShot", 50, true), timer("other", 20, true)},
                           [&](TestScreen& s) {
                               s.timer("oneShot").onTick([&] {
                                   ++oneShotTicks;
                                   const int before = otherTicks;
                                   s.msgBox({.title = "title", .text = "box"});
                                   ticksWhileOpen = otherTicks - before;
                                   // Disabled only after the box returns, so oneShotTicks staying
                                   // at 1 shows the timer waiting in its box was not ticked again
                                   // while its box was open.
                                   s.timer("oneShot").setEnabled(false);
                               });
                               s.timer("other").onTick([&] { ++otherTicks; });
                           })},
                10.0);
    // The player closes the box once the other timer has visibly ticked meanwhile.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Polled every 5 ms; the box is accepted only once the other timer's total count passes
        // 40, which keeps it open long enough for ticks to land meanwhile.
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()); box && otherTicks > 40)
            box->accept();
    });
    closer.start(5);
    game.manager.start("s");
    EXPECT_TRUE(game.waitFor([&] { return ticksWhileOpen > 0; }));
    EXPECT_EQ(oneShotTicks, 1);
    EXPECT_GT(ticksWhileOpen, 0);
}

// Closes every message box as soon as it is open.
struct BoxCloser {
    // Accepts whatever modal dialog is active on each 5 ms poll; the timer is a member, so the
    // closing stops when the BoxCloser goes out of scope.
    BoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        timer.start(5);
    }
    QTimer timer;
};

TEST(QtHost, AClickAfterADoubleClickWhoseHandlerOpenedABoxStillCounts)
{
    std::vector<std::string> events;
    QtGame game({testEntry("s", {label("L", pxRect(10, 10, 100, 30), "x")}, [&](TestScreen& s) {
        s.label("L").onClick([&] { events.push_back("click"); });
        s.label("L").onDblClick([&] {
            events.push_back("dbl");
            s.msgBox({.text = "opened by a double click"});
        });
    })});
    // Made before the screen starts, so the box opened by the double-click handler is closed and
    // the later click can reach the label.
    BoxCloser closer;
    game.manager.start("s");
    QTest::mouseDClick(game.windowOf("s"), Qt::LeftButton, {}, game.centreOf("s", "L"));
    // The trailing 500 ms delay keeps this click from pairing with the double click, so it must
    // arrive as a plain click after the box has been closed.
    QTest::mouseClick(game.windowOf("s"), Qt::LeftButton, {}, game.centreOf("s", "L"), 500);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dbl", "click"}));
}

// The clock runs out while a click handler waits in a message box: the game window goes away under the
// handler, which then runs to its end on a screen that is no longer loaded.
TEST(QtHost, TimeUpWhileAClickHandlerWaitsInABox)
{
    bool handlerReturned = false;
    QtGame game({testEntry("game", {button("b", pxRect(10, 10, 80, 30), "b"), timer("countdown", 100, true)},
                           [&](TestScreen& s) {
                               // The countdown hands over to gameover on its first tick, at 100
                               // ms, while the click handler is still blocked in its box.
                               s.timer("countdown").onTick([&s] { s.handOver("gameover"); });
                               s.button("b").onClick([&s, &handlerReturned] {
                                   s.msgBox({.text = "wait"});
                                   s.button("b").setCaption("after the box");
                                   s.handOver("next");
                                   handlerReturned = true;
                               });
                           }),
                 testEntry("gameover", {}), testEntry("next", {})},
                10.0);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The box is accepted only once gameover is loaded, so the handler resumes after the game
        // screen has already been unloaded.
        if (box && game.manager.loaded("gameover"))
            box->accept();
    });
    closer.start(5);
    game.manager.start("game");
    QTest::mouseClick(game.windowOf("game"), Qt::LeftButton, {}, game.centreOf("game", "b"));
    // Checked directly after mouseClick, so the handler, box included, must have run to its end by
    // the time the click returns.
    EXPECT_TRUE(handlerReturned);
    EXPECT_EQ(game.manager.loaded("game"), nullptr);
    // The handler's hand-over to next ran on an unloaded screen; the test requires it to load
    // nothing, leaving gameover the screen shown.
    EXPECT_EQ(game.manager.loaded("next"), nullptr);
    ASSERT_NE(game.manager.loaded("gameover"), nullptr);
    EXPECT_TRUE(game.host.window(*game.manager.loaded("gameover"))->isVisible());
}

// A box opened by a second timer while a first box is open: Qt's nested dialogs return last in, first
// out, as the simulation's do, and the other timers tick on while both are open.
TEST(QtHost, NestedMessageBoxesReturnLastInFirstOut)
{
    std::vector<std::string> returns;
    std::string outerSaw;
    int clockTicks = 0;
    int ticksWithBothOpen = -1;
    bool innerOpen = false;
    QtGame game({testEntry("s",
                           {label("L", pxRect(10, 10, 100, 30), "before"), timer("outer", 50, true),
                            timer("inner", 80, true), timer("clock", 10, true)},
                           [&](TestScreen& s) {
                               // The outer timer fires at 50 ms and blocks in its box; the inner
                               // one, at 80 ms, can only fire inside that box's event loop, giving
                               // two nested boxes.
                               s.timer("outer").onTickOnce([&] {
                                   s.msgBox({.title = "outer", .text = "outer"});
                                   outerSaw = s.label("L").caption();
                                   returns.push_back("outer");
                               });
                               s.timer("inner").onTickOnce([&] {
                                   innerOpen = true;
                                   const int before = clockTicks;
                                   s.msgBox({.title = "inner", .text = "inner"});
                                   ticksWithBothOpen = clockTicks - before;
                                   innerOpen = false;
                                   s.label("L").setCaption("set by inner");
                                   returns.push_back("inner");
                               });
                               s.timer("clock").onTick([&] { ++clockTicks; });
                           })},
                10.0);
    // The player closes whichever box is on top, once the clock has ticked with both open.
    int ticksAtInner = 0;
    QTimer closer;
    // Closes only the box on top, and only in the order that tests last in, first out: the inner
    // box after five clock ticks, the outer one after the inner has returned.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The clock count when the inner box is first seen open, the base for the five ticks it is
        // then kept open.
        if (innerOpen && ticksAtInner == 0)
            ticksAtInner = clockTicks;
        if (innerOpen && clockTicks < ticksAtInner + 5)
            return;
        if (!innerOpen && returns.empty())
            return; // only the outer box is open yet: wait for the inner one
        box->accept();
    });
    closer.start(5);
    game.manager.start("s");
    EXPECT_TRUE(game.waitFor([&] { return returns.size() == 2; }));
    EXPECT_EQ(returns, (std::vector<std::string>{"inner", "outer"}));
    // The outer handler reads the label after its box returns; seeing the inner handler's caption
    // shows the inner handler finished first.
    EXPECT_EQ(outerSaw, "set by inner");
    EXPECT_GT(ticksWithBothOpen, 0);
}

TEST(QtHost, TheCloseBoxUnloadsTheScreenAndEndsTheProgram)
{
    QtGame game(rinne::gameScreens());
    game.manager.start("maintitle");
    // Closing the window is expected to unload the screen and end the program before close()
    // returns, since nothing is waited for.
    game.host.window(*game.manager.loaded("maintitle"))->close();
    EXPECT_TRUE(game.manager.hasEnded());
    EXPECT_EQ(game.manager.loaded("maintitle"), nullptr);
}

} // namespace
