#pragma once
// Plays the slot machine the way a player does, on the simulation host: waits for the buttons, presses
// them, and reads the reels by the library picture they show. Draws are scripted ahead of each START.

#include "app/screen_list.h"
#include "runtime/language.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

using rt::ScriptedDraw;

constexpr int spinRange = 65536;
constexpr int targetRange = 512;
constexpr int teaseRange = 128;
constexpr int highRange = 32;
constexpr int chanceRange = 64;

// A controlled normal spin that misses with the targets 1-2-3 (no pair, no group row, no tease).
inline std::vector<ScriptedDraw> missingSpin()
{
    return {{30000, spinRange}, {300, targetRange}, {0, 3}, {0, 7}, {1, 7}, {2, 7}, {30, teaseRange}};
}
// A high-probability spin that misses with the targets 1-2-3.
inline std::vector<ScriptedDraw> missingHighSpin()
{
    return {{30000, spinRange}, {20, highRange}, {0, 3}, {0, 7}, {1, 7}, {2, 7}};
}
// A controlled normal spin on 5-5-5: a black triple, untold.
inline std::vector<ScriptedDraw> blackTripleSpin()
{
    return {{30000, spinRange}, {64, targetRange}, {30, teaseRange}};
}

class SlotMachineDriver {
public:
    explicit SlotMachineDriver(const rt::Language& language = rt::japanese())
    {
        sim.manager().setLanguage(language);
        sim.start("slotmashine");
    }

    rt::Screen& slot() { return sim.screen("slotmashine"); }
    rt::Screen& library() { return sim.screen("sozai"); }
    bool shows(const char* control) { return slot().find(control)->visible(); }

    // The symbol 1..7 a reel shows, read from the library slot whose picture it carries; 0 if none.
    int shown(int reel)
    {
        for (int symbol = 1; symbol <= 7; ++symbol) {
            if (slot().image("rile", reel).picture() == library().image("slotmark", symbol - 1).picture())
                return symbol;
        }
        return 0;
    }
    std::vector<int> reels() { return {shown(0), shown(1), shown(2)}; }
    bool showsRedFive(int reel) { return slot().image("rile", reel).picture() == library().image("uwa").picture(); }

    void queue(const std::vector<ScriptedDraw>& draws) { sim.random().queueDraws(draws); }

    void waitForTitleCard() { sim.advance(2500); }

    void pressStart(const std::vector<ScriptedDraw>& draws)
    {
        queue(draws);
        ASSERT_TRUE(shows("start_b")) << "START is not shown at " << sim.now() << " ms";
        sim.click("slotmashine", "start_b");
    }

    // Waits for STOP as a player would, then presses it.
    void pressStop()
    {
        for (int waitedMs = 0; !shows("stop_b"); ++waitedMs) {
            ASSERT_LT(waitedMs, 3000) << "STOP never came back";
            sim.advance(1);
        }
        sim.click("slotmashine", "stop_b");
    }

    // Presses STOP the moment `reel` shows `symbol`: how a player lines up a free spin.
    void stopOn(int reel, int symbol)
    {
        for (int waitedMs = 0; !(shows("stop_b") && shown(reel) == symbol); ++waitedMs) {
            ASSERT_LT(waitedMs, 3000) << "reel " << reel << " never showed " << symbol << " with STOP up";
            sim.advance(1);
        }
        sim.click("slotmashine", "stop_b");
    }

    void spin(const std::vector<ScriptedDraw>& draws)
    {
        pressStart(draws);
        for (int k = 0; k < 3; ++k)
            pressStop();
    }

    // Spins that end on a black triple, then waits for the mode to begin.
    void enterHighMode()
    {
        spin(blackTripleSpin());
        sim.advance(700);
        ASSERT_TRUE(shows("klast"));
    }

    std::vector<std::string> titlesSince(std::size_t first)
    {
        std::vector<std::string> titles;
        for (std::size_t i = first; i < sim.messageBoxes().size(); ++i)
            titles.push_back(sim.messageBoxes()[i].title);
        return titles;
    }

    rt::Simulation sim{rinne::gameScreens()};
};

} // namespace testing_support
