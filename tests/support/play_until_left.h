#pragma once
// The loop every game's player runs: a glance at the window, perhaps a click, a wait; until the game has
// handed over to one of the exits its screen entry declares. What a player does at each glance is its own.

#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// What a glance returns to give up the game, after its own failure.
inline constexpr std::int64_t stopPlaying = -1;

// Plays `screen` by `glance`, called while the screen shows, which returns how long the player waits
// before the next glance (0: at once, as after a click that changes what shows). Returns the screen it
// handed over to; empty, after a failure, when it left for a screen its entry does not declare, the
// glance gave up, or it went on for an hour of game time (no clock holds more than thirty minutes).
inline std::string playUntilLeft(rt::Simulation& sim, const std::string& screen,
                                 const std::function<std::int64_t()>& glance)
{
    const std::vector<std::string>& exits = sim.manager().entry(screen).exits;
    const std::int64_t giveUpAt = sim.now() + 3'600'000;
    while (sim.now() < giveUpAt) {
        if (!sim.isVisible(screen)) {
            for (const std::string& exit : exits) {
                if (sim.isVisible(exit))
                    return exit;
            }
            ADD_FAILURE() << screen << " left for none of its exits";
            return {};
        }
        const std::int64_t waitMs = glance();
        if (waitMs == stopPlaying)
            return {};
        if (waitMs > 0)
            sim.advance(waitMs);
    }
    ADD_FAILURE() << screen << " went on for an hour of game time";
    return {};
}

// Whether the game was left the way a clear leaves it: for an exit that does not end the run (a game's
// other exit is its time-up screen).
inline bool leftCleared(rt::Simulation& sim, const std::string& left)
{
    return !left.empty() && sim.manager().entry(left).kind != rt::ScreenKind::End;
}

} // namespace testing_support
