#pragma once
// Draws scripted one by one, each with the range the rules must ask for, so a draw made in the wrong
// order, from the wrong range or once too often fails the test.

#include "games/keysearch2/key_search_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace keysearch_test {

struct ScriptedDraw {
    std::int32_t result;
    std::int32_t range;
};

class DrawScript {
public:
    explicit DrawScript(std::vector<ScriptedDraw> script) : m_script(std::move(script)) {}
    rinne::keysearch::Draw draw()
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

// The 36 shuffle draws of one deal, all alike.
inline std::vector<ScriptedDraw> shuffleOf(std::int32_t everyDraw)
{
    return std::vector<ScriptedDraw>(rinne::keysearch::boxCount, {everyDraw, rinne::keysearch::shuffleDrawRange});
}

} // namespace keysearch_test
