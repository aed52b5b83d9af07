#pragma once
// Playing the nine-tile puzzle by clicks, the way a player who knows the shortest solve does: wait for the
// title card to go, slide the tiles one by one, and open the door once the button shows.

#include "runtime/sim/simulation.h"
#include "support/shortest_solve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace testing_support {

inline void playPuzzle(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    sim.advance(2500 + reactionMs); // the title card
    for (const int cell : testing_support::shortestSolve()) {
        sim.click("ninepazzle", "puzmove", cell);
        sim.advance(reactionMs);
    }
    for (int waitedMs = 0; !sim.screen("ninepazzle").button("Command1").visible(); waitedMs += 100) {
        ASSERT_LT(waitedMs, 5000) << "the solved puzzle never opened its door";
        sim.advance(100);
    }
    sim.click("ninepazzle", "Command1");
}

} // namespace testing_support
