#pragma once
// Draws for the games' rule functions, scripted one by one with the range each must be asked for, so a
// draw made in the wrong order, from the wrong range or once too often fails the test. Running past the
// script throws rather than inventing a value, so a rejection loop cannot spin for ever.

#include "runtime/draw.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

using rt::ScriptedDraw;

class DrawScript {
public:
    DrawScript() = default;
    explicit DrawScript(std::vector<ScriptedDraw> script) : m_script(std::move(script)) {}
    void add(const std::vector<ScriptedDraw>& draws) { m_script.insert(m_script.end(), draws.begin(), draws.end()); }
    void add(ScriptedDraw draw) { m_script.push_back(draw); }
    rt::Draw draw()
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

} // namespace testing_support
