#pragma once
// A running game on the Qt host with real widgets: the real screens, or test screens.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "runtime/random_source.h"
#include "runtime/screen_manager.h"
#include "support/qt_application.h"

#include <QTest>
#include <QWindow>

#include <vector>

namespace testing_support {

struct QtGame {
    explicit QtGame(std::vector<rt::ScreenEntry> screens, double speed = 1.0)
        : host((qtApplication(), speed)), random(1), manager(host, random, std::move(screens))
    {
        host.attach(manager);
    }
    QWindow* windowOf(const char* screen)
    {
        rt::Screen* loaded = manager.loaded(screen);
        return loaded ? host.window(*loaded)->windowHandle() : nullptr;
    }
    QPoint centreOf(const char* screen, const char* control)
    {
        return host.widget(*manager.loaded(screen)->find(control))->geometry().center();
    }
    // Processes events until `done` or a generous bound: never a timing assertion, only a way to wait.
    template <class F> bool waitFor(F done, int boundMs = 5000)
    {
        return QTest::qWaitFor(done, boundMs);
    }
    qthost::QtHost host;
    rt::ScriptedRandom random;
    rt::ScreenManager manager;
};

} // namespace testing_support
