#pragma once
// Playing the key search by clicks, the way a sensible player does: open the closed boxes of the deal
// on show from the top left, row by row, one every glance; hold off while the board cannot take a box
// (the title card, a bomb or the last opening used until the next deal is dealt, the win); and once the
// continue button is up, go on to the sugoroku. Every deal is dealt anew, so the order a player opens
// the boxes in does not change the odds of a deal; reading left to right keeps the player's choices
// free of any draw of its own.
// The player only reads what the window shows (which picture each box shows, the two counters, the
// title card, the bomb burst, the button) and draws nothing: the deals come from the game's own random
// source, scripted or seeded as the test set it up. Message boxes are closed after the simulation's
// message-box delay, which the caller decides.

#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"
#include "support/play_until_left.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support {

enum class KeySearchResult { Cleared, TimeUp };

// From anywhere on `keysearch2` (title card, mid-deal, failure sequence, win) to the end of the stage:
// Cleared once the continue button has been clicked and `manasugo` is shown, TimeUp once `gameover`
// is. `reactionMs` is how long the player takes to see a box can be opened (or the button is up) and
// click it.
inline KeySearchResult playKeySearch(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    constexpr int boxCount = 36;
    const std::string left = playUntilLeft(sim, "keysearch2", [&]() -> std::int64_t {
        rt::Screen& game = sim.screen("keysearch2");
        if (game.button("Command1").visible()) {
            sim.click("keysearch2", "Command1");
            return 0;
        }
        const rt::Picture closedBox = libraryPicture("Image1");
        const rt::Picture bomb = libraryPicture("keypanel", 2);
        // A bomb on the grid means the deal is lost and the grid will be dealt anew; no openings left
        // means the same; no key left to find means the win is coming. In all of these, as under the
        // title card and the burst, a click on a box does nothing.
        bool busy = game.image("Image4").visible() || game.image("Image1").visible() ||
                    game.label("lastopen").caption() == "0" || game.label("lastkey").caption() == "0";
        int nextBox = -1;
        for (int b = 0; b < boxCount && !busy; ++b) {
            const rt::Picture shown = game.image("keyinbox", b).picture();
            if (shown == bomb)
                busy = true;
            else if (shown == closedBox && nextBox < 0)
                nextBox = b;
        }
        if (!busy && nextBox >= 0)
            sim.click("keysearch2", "keyinbox", nextBox);
        return std::max<std::int64_t>(reactionMs, 1);
    });
    return leftCleared(sim, left) ? KeySearchResult::Cleared : KeySearchResult::TimeUp;
}

} // namespace testing_support
