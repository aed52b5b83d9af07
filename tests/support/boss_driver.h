#pragma once
// Driving the boss battle in the simulation: entering it with a chosen life for the boss, and playing
// one exchange with its draws scripted in the order the battle takes them.

#include "app/screen_list.h"
#include "runtime/random_source.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using rt::ScriptedDraw;

constexpr const char* chargeCommand = "Command1";
constexpr const char* attackCommand = "Command2";
constexpr const char* guardCommand = "Command3";
constexpr const char* specialCommand = "Command4";

// Life draws: 0 gives 500, 5 gives 777, 99 gives 900.
constexpr std::int32_t life500 = 0;
constexpr std::int32_t life777 = 5;
constexpr std::int32_t life900 = 99;

// The boss's turns, as the draws that make them.
const std::vector<ScriptedDraw> bossStance = {{0, 10}};
// A normal attack (uncharged or charged choice alike: 9 is a normal attack in both) that misses.
const std::vector<ScriptedDraw> bossMisses = {{9, 10}, {0, 100}, {0, 50}};
// A normal attack of base 99 with factor index 1: 99 open, 0 guarded.
const std::vector<ScriptedDraw> bossHits99 = {{9, 10}, {20, 100}, {49, 50}, {1, 3}};

// One exchange's draws: the heroine's, then the boss's turn.
inline std::vector<ScriptedDraw> operator+(std::vector<ScriptedDraw> a, const std::vector<ScriptedDraw>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline rt::Screen& bossScreen(rt::Simulation& sim)
{
    return sim.screen("bossbuttle");
}

inline std::string bossCaption(rt::Simulation& sim, const char* label)
{
    return bossScreen(sim).label(label).caption();
}

inline bool bossCommandsShown(rt::Simulation& sim)
{
    return bossScreen(sim).button(chargeCommand).visible();
}

// Starts on the battle, as the area select enters it, and waits out the title card.
inline void enterBattle(rt::Simulation& sim, std::int32_t lifeDraw = life900)
{
    sim.random().queueDraws({{lifeDraw, 100}});
    sim.start("bossbuttle");
    sim.advance(2500);
    ASSERT_TRUE(bossCommandsShown(sim));
}

// Clicks `command` with its draws and the boss's queued, and waits until the commands return or the
// battle is won. Every scripted draw must have been taken.
inline void exchange(rt::Simulation& sim, const char* command, const std::vector<ScriptedDraw>& draws)
{
    ASSERT_TRUE(bossCommandsShown(sim)) << command;
    sim.random().queueDraws(draws);
    sim.click("bossbuttle", command);
    for (int step = 0; step < 300; ++step) {
        sim.advance(100);
        if (!sim.isVisible("bossbuttle") || bossCommandsShown(sim) || bossScreen(sim).button("Command5").visible())
            break;
    }
    EXPECT_EQ(sim.random().pending(), 0u) << command << ": a scripted draw was not taken";
}

} // namespace testing_support
