// Does the game clock keep its cadence on the real host? Runs one screen with a 1000 ms timer (the
// game clock's interval) on the Qt host for N ticks and reports, against an independent monotonic
// clock, how late each tick came and how far the last tick drifted from N seconds.
//   clock-drift [ticks]   (default 180; run with QT_QPA_PLATFORM=offscreen)

#include "app/qt/qt_program.h"
#include "runtime/random_source.h"
#include "runtime/screen_manager.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
class ClockScreen : public rt::Screen {
public:
    ClockScreen(rt::ScreenManager& manager, int ticks, QElapsedTimer& wall, std::vector<double>& lateness)
        : Screen(manager, "clock", rt::WindowDesign{"clock", 200, 100, rt::Border::Fixed, {}},
                 {rt::timer("countdown", 1000, true)})
    {
        timer("countdown").onTick([this, ticks, &wall, &lateness] {
            const double elapsedMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
            lateness.push_back(elapsedMs - 1000.0 * static_cast<double>(lateness.size() + 1));
            if (static_cast<int>(lateness.size()) == ticks)
                unloadOther("clock");
        });
    }
};
} // namespace

int main(int argc, char** argv)
{
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 180;
    const std::unique_ptr<QApplication> app = qthost::makeApplication(argc, argv);
    QElapsedTimer wall;
    std::vector<double> lateness;
    qthost::QtProgram<rt::ScriptedRandom> game({{"clock",
                                                 [&](rt::ScreenManager& m) -> std::unique_ptr<rt::Screen> {
                                                     wall.start();
                                                     return std::make_unique<ClockScreen>(m, ticks, wall, lateness);
                                                 }}},
                                               1.0);
    game.manager.start("clock");
    app->exec();
    std::vector<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    std::printf("%d ticks of 1000 ms: last tick %+.2f ms off %d s, median lateness %.2f ms, p99 %.2f ms, max %.2f ms\n",
                ticks, lateness.back(), ticks, sorted[sorted.size() / 2], p99, sorted.back());
    return 0;
}
