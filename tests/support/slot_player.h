#pragma once
// Playing the slot machine by clicks until the key, the way a sensible player does: press START as soon
// as it shows, then STOP each time it shows. Reels turn far too fast to aim, so the player does not try;
// the machine's own draw decides almost every spin. The player reads nothing else: the message boxes
// close after the simulation's message-box delay, which the caller decides.

#include "runtime/sim/simulation.h"
#include "support/play_until_left.h"

#include <cstdint>
#include <string>

namespace testing_support {

enum class SlotResult { Cleared, TimeUp };

// From the moment `slotmashine` shows: Cleared once the key is won and `mesarea4` shows, TimeUp once
// `gameover` does.
inline SlotResult playSlotMachine(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    const std::string left = playUntilLeft(sim, "slotmashine", [&] {
        rt::Screen& slot = sim.screen("slotmashine");
        for (const char* button : {"Command1", "start_b", "stop_b"}) {
            if (slot.button(button).visible()) {
                sim.click("slotmashine", button);
                break;
            }
        }
        return reactionMs;
    });
    return leftCleared(sim, left) ? SlotResult::Cleared : SlotResult::TimeUp;
}

} // namespace testing_support
