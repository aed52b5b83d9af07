#pragma once
// The sugoroku's window as designed: every control's name, place and design values, back to front, and
// its timers in row order. The names are the design's and a recording's: they never change.

#include "flow/timed_game.h"
#include "runtime/count_line.h"
#include "runtime/layout.h"

namespace rinne::manasugo {

const rt::WindowDesign& windowDesign();
const TimedGameDesign& timing();
rt::Layout makeLayout();
// The squares to the pit, one phrase: "ドボンまで残り 71 マス" ("71 squares to the pit").
extern const rt::CountPhrase dobonCount;

} // namespace rinne::manasugo
