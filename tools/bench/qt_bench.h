#pragma once
// What the Qt-host benchmarks share: the game on the real host (the shipped program, app/qt/qt_program.h),
// the process's CPU time, and a count of the event loop's wake-ups. Run them on a display (Xvfb), not on Qt's offscreen
// platform, so that painting goes through a real window system.

#include "app/qt/qt_program.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"
#include "runtime/screen.h"
#include "runtime/screen_manager.h"
#include "tests/support/story_clicks.h"
#include "tools/bench/cpu_time.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace bench {

inline QApplication& application(int& argc, char** argv)
{
    static QApplication* const app = qthost::makeApplication(argc, argv).release();
    return *app;
}

// The shipped game, on a fixed seed.
struct QtGame : qthost::QtProgram<rt::SeededRandom> {
    QtGame()
        : QtProgram(
              rinne::gameScreens(), 1.0, [] { return std::uint64_t{1}; }, std::uint64_t{1})
    {
    }
    rt::Screen& screen(std::string_view name)
    {
        rt::Screen* loaded = manager.loaded(name);
        if (!loaded) {
            std::fprintf(stderr, "benchmark: %.*s is not loaded\n", static_cast<int>(name.size()), name.data());
            std::exit(1);
        }
        return *loaded;
    }
    // The screen on show, if any.
    rt::Screen* visible() const
    {
        for (rt::Screen* screen : manager.loadedScreens()) {
            if (screen->visible())
                return screen;
        }
        return nullptr;
    }
    // Setting up, not measured: straight to `name`, as the warp zone goes.
    void goTo(std::string_view name)
    {
        rt::Screen* from = visible();
        if (!from) {
            manager.start(name);
            return;
        }
        if (from->name() == name) { // afresh, by way of another screen
            from->handOver(name == "maintitle" ? "warpzone" : "maintitle");
            from = visible();
        }
        from->handOver(name);
    }
    // Clicks through a message screen's text as an impatient player does, until it waits at its end.
    void clickThroughText(std::string_view name)
    {
        rt::Screen& story = screen(name);
        const bool ended = testing_support::clickThroughText(
            story, [&] { manager.deliverClick(story, nullptr); },
            [&](rt::CommandButton& button) { manager.deliverClick(story, &button); }, [] {});
        if (!ended) {
            std::fprintf(stderr, "benchmark: %.*s never reached the end of its text\n", static_cast<int>(name.size()),
                         name.data());
            std::exit(1);
        }
    }
};

// Counts the times the event loop woke from waiting for events.
class WakeCounter : public QObject {
public:
    WakeCounter()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { ++m_wakes; });
    }
    long wakes() const { return m_wakes; }

private:
    long m_wakes = 0;
};

} // namespace bench
