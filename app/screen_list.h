#pragma once
// The 22 screens of the game, in one ordered list: the only place that knows them all.

#include "runtime/screen_manager.h"

#include <vector>

namespace rinne {

std::vector<rt::ScreenEntry> gameScreens();

// Where every run starts, on every host: the title.
inline constexpr const char* firstScreen = "maintitle";

} // namespace rinne
