// Where the screens' windows open on a real X server under a window manager that frames and places
// windows as a desktop's does (under_openbox.sh starts both). Offscreen there is no frame, so a window
// placed by its frame and one placed by its client area look the same; here they do not.

#include "app/screen_list.h"
#include "support/qt_game.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Points as a person reads them in a failure.
void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {
using testing_support::QtGame;

// The client area's centre once the window manager has framed and placed the window: it is shown,
// and its position has held still for a while.
QPoint settledCentre(QtGame& game, const char* screen)
{
    QWindow* window = game.windowOf(screen);
    EXPECT_NE(window, nullptr) << screen;
    if (!window)
        return {};
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << screen;
    QPoint centre = window->geometry().center();
    for (int still = 0; still < 5;) {
        QTest::qWait(40);
        const QPoint now = window->geometry().center();
        still = now == centre ? still + 1 : 0;
        centre = now;
    }
    return centre;
}

TEST(WindowPlacement, EveryScreenOfARunOpensCentredWhereTheOneBeforeItWas)
{
    const std::vector<std::string> run = {"maintitle",  "warpzone",    "mesarea1",    "mesarea2",    "ninepazzle",
                                          "mesarea3",   "slotmashine", "mesarea4",    "keysearch2",  "manasugo",
                                          "mesarea5",   "movemove",    "mesarea6",    "purasufight", "mesarea7",
                                          "bossbuttle", "mesareaepi1", "mesareaepi2", "mesareaepi3"};
    QtGame game(rinne::gameScreens());
    game.manager.start(run.front());
    const QPoint first = settledCentre(game, run.front().c_str());
    EXPECT_EQ(first, QGuiApplication::primaryScreen()->availableGeometry().center());
    for (size_t i = 1; i < run.size(); ++i) {
        game.manager.loaded(run[i - 1])->handOver(run[i]);
        EXPECT_EQ(settledCentre(game, run[i].c_str()), first) << run[i] << ", hand-over " << i;
    }
}

} // namespace
