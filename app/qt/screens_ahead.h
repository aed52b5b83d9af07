#pragma once
// What the host decodes ahead and what it may let go: the screens that can open after a given one (the
// story order, the games' exits and time-ups, the title and the warp zone), and the pictures a screen
// shows the moment it opens, whose decoding would otherwise fall into the hand-over's first paint.

#include "runtime/picture.h"

#include <string_view>
#include <vector>

namespace qthost {

std::vector<std::string_view> screensAfter(std::string_view screen);
// A screen's own pictures (named after it), but none for a story screen: its one picture, the ending,
// comes seconds after it opens and is decoded while its text types.
std::vector<rt::Picture> picturesAtOpening(std::string_view screen);

} // namespace qthost
