#pragma once
// The game's program on the Qt host, put together here once for the game, its benchmarks, its
// screenshots and its Qt tests, so that what they measure, picture and test is what a player runs.

#include "app/qt/process_settings.h"
#include "app/qt/qt_host.h"
#include "runtime/screen_manager.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qthost {

// Installs the game's fonts: the Japanese Gothic face the layouts were designed with, substituted
// inside the program by a Debian face with the same character widths. Call once after QApplication.
void installGameFonts();

// The one QApplication, made as the game makes it: the process settings first, then (with `scale`)
// every window, picture and text at that many times its size, the program's names and the game's
// fonts. The program ends when no screen is loaded, not when the last window is hidden. `argc` must
// outlive the application.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, std::optional<double> scale = {});

// The game on the Qt host: the screens on a manager the host drives, the host decoding ahead the
// pictures of the screens that can open next. `Random` is the game's seeded source, or a test's
// scripted draws; its constructor takes `randomArgs`.
template <class Random> struct QtProgram {
    template <class... RandomArgs>
    QtProgram(std::vector<rt::ScreenEntry> screens, double speed, RandomArgs&&... randomArgs)
        : host(speed), random(std::forward<RandomArgs>(randomArgs)...), manager(host, random, std::move(screens))
    {
        host.attach(manager);
        host.decodePicturesAhead();
    }
    QtHost host;
    Random random;
    rt::ScreenManager manager;
};

} // namespace qthost
