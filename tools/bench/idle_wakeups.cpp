// What the game does on the Qt host while it waits for a click: for every such screen, the event loop's
// wake-ups and the CPU time over `seconds`. A screen that waits for a click should not wake at all; a
// timed game wakes once a second for its clock and for nothing else.
//   idle-wakeups [seconds]      (default 3; run on a display, e.g. under Xvfb)

#include "app/screen_list.h"
#include "flow/timed_game.h"
#include "runtime/controls.h"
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

// Timers that animate what the player sees while the game waits for a click, by design: not idle work.
// The sugoroku redraws its challenge number five times a second.
bool isAnimation(const rt::Control& timer)
{
    return timer.screen().name() == "manasugo" && timer.name() == "Timer1";
}

// True when the game clock (and a designed animation) are the only timers of the screen that run.
bool onlyTheClock(const rt::Screen& screen)
{
    for (const rt::Control* control : screen.controls()) {
        if (control->kind() == rt::ControlKind::Timer && static_cast<const rt::Timer&>(*control).isArmed() &&
            control->name().rfind("countdown", 0) != 0 && !isAnimation(*control))
            return false;
    }
    return true;
}

struct Waiting {
    std::string screen;
    std::string state;
    std::function<void(bench::QtGame&)> ready;
};

// Every screen the player can see, by its entry's kind, each brought to where it waits.
std::vector<Waiting> waitingScreens()
{
    std::vector<Waiting> list;
    for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
        const std::string name = entry.name;
        switch (entry.kind) {
        case rt::ScreenKind::Menu: list.push_back({name, "buttons", {}}); break;
        case rt::ScreenKind::Story:
            if (name == "mesarea2") { // and at a page end, on the longest text
                list.push_back({name, "page end (NEXT PAGE)", [name](bench::QtGame& game) {
                                    rt::Screen& story = game.screen(name);
                                    while (!story.button("Command2").visible())
                                        game.manager.deliverClick(story, nullptr);
                                }});
            }
            list.push_back(
                {name, "text end (final button)", [name](bench::QtGame& game) { game.clickThroughText(name); }});
            break;
        case rt::ScreenKind::End:
            list.push_back({name, "end card, any box closed", [name](bench::QtGame& game) {
                                game.clickThroughText(name);
                                closeBoxLater(3500); // the last epilogue's hint opens 3 s after the last line
                                runFor(4000);
                            }});
            break;
        case rt::ScreenKind::Game:
            list.push_back({name, "first input, after the title card", [name](bench::QtGame& game) {
                                // Until the opening's one-shots and animations are over (a bound for timers
                                // that run as long as the screen does).
                                runFor(2600);
                                for (int waited = 0; waited < 6000 && !onlyTheClock(game.screen(name)); waited += 100)
                                    runFor(100);
                            }});
            break;
        case rt::ScreenKind::Library: break;
        }
    }
    return list;
}

// The timers of a screen that are running, as "name interval".
std::string runningTimers(const rt::Screen& screen)
{
    std::string list;
    for (const rt::Control* control : screen.controls()) {
        if (control->kind() != rt::ControlKind::Timer)
            continue;
        const auto& timer = static_cast<const rt::Timer&>(*control);
        if (timer.isArmed())
            list += (list.empty() ? "" : ", ") + timer.displayName() + " " + std::to_string(timer.interval()) + " ms";
    }
    return list.empty() ? "none" : list;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::application(argc, argv);
    bench::QtGame game;
    bench::WakeCounter counter;
    // The pictures are decoded ahead once the game starts; then what the loop does with nothing loaded
    // (the measuring timer's own wake-ups) is the baseline every figure is taken from.
    runFor(2000);
    const auto wakesOver = [&](int ms) {
        const long before = counter.wakes();
        runFor(ms);
        return counter.wakes() - before;
    };
    const long baseline = wakesOver(1000 * seconds);
    long worstUntimed = 0;
    std::string timedExtras;
    for (const Waiting& waiting : waitingScreens()) {
        game.goTo(waiting.screen);
        runFor(300);
        if (waiting.ready)
            waiting.ready(game);
        runFor(300);
        const std::string running = runningTimers(game.screen(waiting.screen));
        const double cpuBefore = bench::cpuMs();
        const long wakes = wakesOver(1000 * seconds) - baseline;
        const double cpu = bench::cpuMs() - cpuBefore;
        std::printf("%-12s %-34s %3ld wake-ups in %d s, %4.1f ms CPU; timers running: %s\n", waiting.screen.c_str(),
                    waiting.state.c_str(), wakes, seconds, cpu, running.c_str());
        // A timed game wakes once a second for its clock; any other screen should not wake at all.
        if (!dynamic_cast<const rinne::TimedGame*>(&game.screen(waiting.screen)))
            worstUntimed = std::max(worstUntimed, wakes);
        else if (!onlyTheClock(game.screen(waiting.screen)))
            timedExtras += (timedExtras.empty() ? "" : ",") + waiting.screen;
    }
    std::printf("result idle_untimed_worst_wakes=%ld seconds=%d timed_games_with_more_than_the_clock=%s\n",
                worstUntimed, seconds, timedExtras.empty() ? "none" : timedExtras.c_str());
    game.goTo("maintitle");
    return 0;
}
