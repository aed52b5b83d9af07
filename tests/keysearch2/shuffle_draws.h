#pragma once
// The shuffle draws of a key search deal, scripted for the rules (see support/draw_script.h).

#include "games/keysearch2/key_search_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace keysearch_test {

using testing_support::DrawScript;
using testing_support::ScriptedDraw;

// The 36 shuffle draws of one deal, all alike.
inline std::vector<ScriptedDraw> shuffleOf(std::int32_t everyDraw)
{
    return std::vector<ScriptedDraw>(rinne::keysearch::boxCount, {everyDraw, rinne::keysearch::shuffleDrawRange});
}

} // namespace keysearch_test
