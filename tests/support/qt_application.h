#pragma once
// The one QApplication of a Qt test program, made on first use as the game makes its own
// (app/qt/qt_program.h): the process settings, the program's names, the game's fonts.

#include "app/qt/qt_program.h"

#include <QApplication>

namespace testing_support {

inline QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "rinne-rescue-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = qthost::makeApplication(argc, argv).release();
    return *app;
}

} // namespace testing_support
