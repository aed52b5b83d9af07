#pragma once
// Draws scripted one by one for the cat rules, each with the range the rules must ask for, so a draw
// made in the wrong order, from the wrong range or once too often fails the test.

#include "games/movemove/cat_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace movemove_test {

struct ScriptedDraw {
    std::int32_t result;
    std::int32_t range;
};

// The ten draws of one swapShuffle: the cell each cell in turn is swapped with.
inline std::vector<ScriptedDraw> swapsWith(const std::array<int, rinne::cats::cellCount>& cells)
{
    std::vector<ScriptedDraw> draws;
    for (int j : cells)
        draws.push_back({j, rinne::cats::cellCount});
    return draws;
}

class DrawScript {
public:
    void add(const std::vector<ScriptedDraw>& draws) { m_script.insert(m_script.end(), draws.begin(), draws.end()); }
    void add(ScriptedDraw draw) { m_script.push_back(draw); }
    rinne::cats::Draw draw()
    {
        return [this](std::int32_t range) {
            if (m_next >= m_script.size())
                throw std::runtime_error("a draw from 0.." + std::to_string(range - 1) + " beyond the script");
            const ScriptedDraw d = m_script[m_next++];
            EXPECT_EQ(range, d.range) << "draw " << m_next << " asks the wrong range";
            return d.result;
        };
    }
    bool allUsed() const { return m_next == m_script.size(); }

private:
    std::vector<ScriptedDraw> m_script;
    std::size_t m_next = 0;
};

// "BBBBBBBCCC": one letter per cell, the way the tests write boards.
inline std::string boardText(const rinne::cats::Cells& cells)
{
    std::string text;
    for (rinne::cats::Piece p : cells)
        text += p == rinne::cats::Piece::Cat ? 'C' : 'B';
    return text;
}

} // namespace movemove_test
