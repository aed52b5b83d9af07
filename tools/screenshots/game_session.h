#pragma once
// What both kinds of shot need: a fresh game at the shots' seed and speed, the event loop run until a
// condition holds, and a window grabbed to a file.

#include "app/qt/qt_program.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"

#include <QDir>

#include <cstdint>
#include <functional>

namespace shots {

// Fast enough that the whole set takes seconds, slow enough that nothing is overtaken: a game's
// one-second clock tick then comes every 100 ms, and the grab follows its wait within a few.
constexpr double shotSpeed = 10.0;
constexpr std::uint64_t shotSeed = 13;

// The language every game of the shots is played in (--lang); Japanese unless set.
const rt::Language*& shotLanguage();

// A fresh game, started at `first`: the program a player runs, at the shots' seed.
struct Game : qthost::QtProgram<rt::SeededRandom> {
    explicit Game(const char* first, double speed = shotSpeed)
        : QtProgram(
              rinne::gameScreens(), speed, [] { return shotSeed; }, shotSeed)
    {
        manager.setLanguage(*shotLanguage());
        manager.start(first);
    }
    // The one screen loaded besides the area select, if any.
    rt::Screen* shown() const;
};

// Runs the event loop until `done`, for at most ten seconds; false if it never came.
bool waitUntil(const std::function<bool()>& done);

// The screen's window as it shows, written to out/file; false (said on stderr) if it cannot be.
bool grabWindow(Game& game, const rt::Screen& screen, const char* file, const QDir& out);

// The moments in play that `momentsFile` lists (see tests/web/moments.json), each shot as
// out/<its file>; the number that failed.
int shootMoments(const QString& momentsFile, const QDir& out);

} // namespace shots
