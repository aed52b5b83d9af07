#pragma once
#include <string_view>

// The text of a story screen as built into the program (assets/story/<name>.txt); empty if none.
std::string_view embeddedStoryText(std::string_view name);
