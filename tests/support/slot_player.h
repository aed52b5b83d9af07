#pragma once
// Playing the slot machine by clicks until the key, the way a sensible player does: press START as soon
// as it shows, then STOP each time it shows. Reels turn far too fast to aim, so the player does not try;
// the machine's own draw decides almost every spin. The player reads nothing else: the message boxes
// close after the simulation's message-box delay, which the caller decides.

#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testing_support {

enum class SlotResult { Cleared, TimeUp };

// From the moment `slotmashine` shows: Cleared once the key is won and `mesarea4` shows, TimeUp once
// `gameover` does.
inline SlotResult playSlotMachine(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    // The clock holds at most thirty minutes: past an hour of game time something is stuck.
    const std::int64_t giveUpAt = sim.now() + 3'600'000;
    while (sim.now() < giveUpAt) {
        if (sim.isVisible("gameover"))
            return SlotResult::TimeUp;
        if (sim.isVisible("mesarea4"))
            return SlotResult::Cleared;
        if (!sim.isVisible("slotmashine")) {
            ADD_FAILURE() << "the slot machine left for neither mesarea4 nor gameover";
            return SlotResult::TimeUp;
        }
        rt::Screen& slot = sim.screen("slotmashine");
        for (const char* button : {"Command1", "start_b", "stop_b"}) {
            if (slot.button(button).visible()) {
                sim.click("slotmashine", button);
                break;
            }
        }
        sim.advance(reactionMs);
    }
    ADD_FAILURE() << "the slot machine went on for an hour of game time";
    return SlotResult::TimeUp;
}

} // namespace testing_support
