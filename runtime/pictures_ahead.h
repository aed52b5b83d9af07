#pragma once
// What a host gets ready ahead: the pictures a screen shows the moment it opens, which would otherwise
// be decoded (on the desktop) or fetched (in the browser) during the hand-over. Which screens can open
// next is each screen entry's list of exits.

#include "runtime/picture.h"
#include "runtime/screen_manager.h"

#include <vector>

namespace rt {

// A screen's own pictures (named after it), or none when its entry says it opens without them.
std::vector<Picture> picturesAtOpening(const ScreenEntry& screen);

} // namespace rt
