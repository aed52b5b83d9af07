#pragma once
// What the host decodes ahead: the pictures a screen shows the moment it opens, whose decoding would
// otherwise fall into the hand-over's first paint. Which screens can open next is each screen entry's
// list of exits.

#include "runtime/picture.h"
#include "runtime/screen_manager.h"

#include <vector>

namespace qthost {

// A screen's own pictures (named after it), or none when its entry says it opens without them.
std::vector<rt::Picture> picturesAtOpening(const rt::ScreenEntry& screen);

} // namespace qthost
