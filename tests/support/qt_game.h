#pragma once
// A running game on real widgets, the shipped program (app/qt/qt_program.h) with the tests' ways in: the
// real screens or test screens, on scripted draws unless a test asks for another source.

#include "app/qt/qt_program.h"
#include "app/qt/widgets.h"
#include "runtime/random_source.h"
#include "runtime/screen_manager.h"
#include "support/qt_application.h"

#include <QTest>
#include <QWindow>

#include <utility>
#include <vector>

namespace testing_support {

template <class Random = rt::ScriptedRandom> struct QtGameOf : qthost::QtProgram<Random> {
    template <class... RandomArgs>
    explicit QtGameOf(std::vector<rt::ScreenEntry> screens, double speed = 1.0, RandomArgs&&... randomArgs)
        : qthost::QtProgram<Random>((qtApplication(), std::move(screens)), speed,
                                    std::forward<RandomArgs>(randomArgs)...)
    {
    }
    QWindow* windowOf(const char* screen)
    {
        rt::Screen* loaded = this->manager.loaded(screen);
        return loaded ? this->host.window(*loaded)->windowHandle() : nullptr;
    }
    QPoint centreOf(const char* screen, const char* control)
    {
        return this->host.widget(*this->manager.loaded(screen)->find(control))->geometry().center();
    }
    // Processes events until `done` or a generous bound: never a timing assertion, only a way to wait.
    template <class F> bool waitFor(F done, int boundMs = 5000) { return QTest::qWaitFor(done, boundMs); }
};

using QtGame = QtGameOf<>;

} // namespace testing_support
