#pragma once
// Scripted draws for the cat rules (see support/draw_script.h).

#include "games/movemove/cat_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace movemove_test {

using testing_support::DrawScript;
using testing_support::ScriptedDraw;

// The ten draws of one swapShuffle: the cell each cell in turn is swapped with.
inline std::vector<ScriptedDraw> swapsWith(const std::array<int, rinne::cats::cellCount>& cells)
{
    std::vector<ScriptedDraw> draws;
    for (int j : cells)
        draws.push_back({j, rinne::cats::cellCount});
    return draws;
}

// "BBBBBBBCCC": one letter per cell, the way the tests write boards.
inline std::string boardText(const rinne::cats::Cells& cells)
{
    std::string text;
    for (rinne::cats::Piece p : cells)
        text += p == rinne::cats::Piece::Cat ? 'C' : 'B';
    return text;
}

} // namespace movemove_test
