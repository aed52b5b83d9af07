#pragma once
// The twelve message screens of the story: seven story screens between the games, three epilogues
// and two game-over screens, each one a MessageScreenDesign run by the one engine.

#include "runtime/screen_manager.h"
#include "story/message_screen.h"

#include <string_view>
#include <vector>

namespace rinne {

// All twelve, in story order.
const std::vector<MessageScreenDesign>& storyScreenDesigns();
const MessageScreenDesign& storyScreenDesign(std::string_view name);

// The entry of the screen list for a message screen. Its text is parsed here, once, when the list is
// built at start-up, so a broken text stops the program before the first window opens.
rt::ScreenEntry storyScreen(const char* name);

} // namespace rinne
