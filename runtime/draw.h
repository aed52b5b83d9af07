#pragma once
// How the games' rule code takes its random numbers: draw(n) is a whole number 0..n-1, and the rules
// make their draws in the order the screen's random source must deliver them. The screen passes its
// random source; a test passes a script of draws.

#include <cstdint>
#include <functional>

namespace rt {
using Draw = std::function<std::int32_t(std::int32_t)>;
}
