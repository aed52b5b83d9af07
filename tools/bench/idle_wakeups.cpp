// What the game does on the Qt host while it waits for a click: for every such screen, the event loop's
// wake-ups and the CPU time over `seconds`. A screen that waits for a click should not wake at all; a
// timed game wakes once a second for its clock and for nothing else.
//   idle-wakeups [seconds]      (default 3; run on a display, e.g. under Xvfb)

#include "tools/bench/qt_bench.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the event loop for `ms` with one timer of its own (one wake-up), unlike QTest::qWait, which polls.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void closeBoxLater(int ms)
{
    QTimer::singleShot(ms, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->accept();
    });
}

struct Waiting {
    std::string screen;
    std::string state;
    bool timed; // runs the game clock: one wake-up a second is its tick
    std::function<void(bench::QtGame&)> ready;
};

std::vector<Waiting> waitingScreens()
{
    std::vector<Waiting> list;
    list.push_back({"maintitle", "title", false, {}});
    list.push_back({"warpzone", "buttons", false, {}});
    list.push_back({"mesarea2", "page end (NEXT PAGE)", false, [](bench::QtGame& game) {
                        rt::Screen& story = game.screen("mesarea2");
                        while (!story.button("Command2").visible())
                            game.manager.deliverClick(story, nullptr);
                    }});
    for (const char* story : {"mesarea1", "mesarea2", "mesarea3", "mesarea4", "mesarea5", "mesarea6", "mesarea7",
                              "mesareaepi1", "mesareaepi2"}) {
        const std::string name = story;
        list.push_back({name, "text end (final button)", false, [name](bench::QtGame& game) { game.clickThroughText(name); }});
    }
    list.push_back({"mesareaepi3", "end card, hint closed", false, [](bench::QtGame& game) {
                        game.clickThroughText("mesareaepi3");
                        closeBoxLater(3500); // the hint opens 3 s after the last line
                        runFor(4000);
                    }});
    for (const char* over : {"gameover", "gameover2"}) {
        const std::string name = over;
        list.push_back({name, "game-over card", false, [name](bench::QtGame& game) {
                            game.clickThroughText(name);
                            runFor(1500);
                        }});
    }
    list.push_back({"ninepazzle", "tiles, after the title card", false, [](bench::QtGame&) { runFor(3000); }});
    for (const char* timedGame : {"slotmashine", "keysearch2", "manasugo", "movemove", "purasufight", "bossbuttle"})
        list.push_back({timedGame, "first input, after the title card", true, [](bench::QtGame&) { runFor(3000); }});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::application(argc, argv);
    bench::QtGame game;
    bench::WakeCounter counter;
    long worstUntimed = 0;
    long worstTimedExtra = 0;
    for (const Waiting& waiting : waitingScreens()) {
        game.goTo(waiting.screen);
        runFor(300);
        if (waiting.ready)
            waiting.ready(game);
        runFor(300);
        const long wakesBefore = counter.wakes();
        const double cpuBefore = bench::cpuMs();
        runFor(1000 * seconds);
        const long wakes = counter.wakes() - wakesBefore - 1; // less runFor's own timer
        const double cpu = bench::cpuMs() - cpuBefore;
        const long extra = waiting.timed ? wakes - seconds : wakes;
        std::printf("%-12s %-34s %3ld wake-ups in %d s%s, %.1f ms CPU\n", waiting.screen.c_str(), waiting.state.c_str(), wakes,
                    seconds, waiting.timed ? " (its clock ticks once a second)" : "", cpu);
        (waiting.timed ? worstTimedExtra : worstUntimed) = std::max(waiting.timed ? worstTimedExtra : worstUntimed, extra);
    }
    std::printf("result idle_untimed_worst_wakes=%ld idle_timed_worst_extra_wakes=%ld seconds=%d\n", worstUntimed,
                worstTimedExtra, seconds);
    game.goTo("maintitle");
    return 0;
}
