#pragma once
// The one QApplication of a Qt test program, made on first use as the game makes its own: the program
// ends when no screen is loaded, not when the last window is hidden, and the game's fonts are installed.

#include "app/qt/qt_host.h"

#include <QApplication>

namespace testing_support {

inline QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "rinne-rescue-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = [] {
        auto* created = new QApplication(argc, argv);
        created->setQuitOnLastWindowClosed(false);
        qthost::installGameFonts();
        return created;
    }();
    return *app;
}

} // namespace testing_support
