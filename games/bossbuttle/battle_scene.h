#pragma once
// What every piece of the battle works on: the one window (its colour, its boxes), the battle state, the
// screen's random source and picture library, the status labels and the message line. The screen
// builds this once and hands it to each piece, so that a piece names only the timers and pictures of
// its own part of an exchange.

#include "flow/picture_library.h"
#include "games/bossbuttle/boss_rules.h"
#include "games/bossbuttle/message_line.h"
#include "runtime/screen.h"

#include <functional>

namespace rinne::boss {

struct BattleScene {
    rt::Screen& window;
    BattleState& state;
    // Draws from the screen's own random source at the moment of the call, in the rules' order.
    Draw draw;
    // Loaded on first use and unloaded with the screen, so it is reached only when needed.
    std::function<PictureLibrary&()> library;
    rt::Label& hp;
    rt::Label& pow;
    MessageLine& line;

    void restoreBackColor() { window.setBackColor(library().backColor()); }
};

} // namespace rinne::boss
