#pragma once
// Crossing the addition bridge by clicks, the way a sensible player does. Once the title card is gone
// and the heroine stands at the start, she climbs the ladder onto square 33 (the ladder beside the start
// is the hint), so only that square's digit is counted and nine answers remain. Then, each time the
// keys are up, the player reads the next square's digit from its picture, adds it to the last digit
// she keeps in mind, and presses the key of the new last digit. Should a square break under her, she
// waits for the fall and the new bridge, forgets the sum, and starts again from the start, ladder first.
// The goal hands over to `mesarea7` by itself two seconds later.
// The player only reads what the window shows (which library picture each square and place carries,
// the keys, the title card, the ladder) and draws nothing: the bridges come from the game's own random
// source, scripted or seeded as the test set it up. Message boxes are closed after the simulation's
// message-box delay, which the caller decides.

#include "runtime/sim/simulation.h"
#include "support/bridge_driver.h"
#include "support/play_until_left.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support {

enum class AdditionBridgeResult { Cleared, TimeUp };

// From anywhere on `purasufight` (title card, keys coming, mid-bridge, mid-fall) to the end of the game:
// Cleared once `mesarea7` is shown, TimeUp once `gameover` is. `reactionMs` is how long the player takes
// to see that something changed (the card gone, the keys back) and click.
inline AdditionBridgeResult playAdditionBridge(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    using namespace addition_bridge;
    // The sum the player keeps in mind, valid while she stands on `countedTo`.
    int lastDigit = 0;
    int countedTo = atStart;
    const std::int64_t reaction = std::max<std::int64_t>(reactionMs, 1);
    const std::string left = playUntilLeft(sim, "purasufight", [&]() -> std::int64_t {
        rt::Screen& game = sim.screen("purasufight");
        if (game.image("Image3").visible())
            return reaction; // the title card hides the bridge
        // A broken square: she lies on it until the fall brings her back to a new bridge.
        if (anySquareBroken(game))
            return reaction;
        int place = heroinePlace(game);
        if (place == atStart) {
            lastDigit = 0;
            countedTo = atStart;
            if (game.image("Image4").visible()) {
                sim.click("purasufight", "masuimg", ladderSquare);
                place = heroinePlace(game);
                if (place == ladderSquare) {
                    lastDigit = digitShown(game, ladderSquare);
                    countedTo = ladderSquare;
                }
            }
        }
        if (place == nowhere || place == squareCount - 1)
            return reaction; // the goal is reached; the hand-over comes by itself
        if (place != countedTo) {
            // Called mid-bridge: count what she has stepped on, from the ladder's square if she is past it.
            const int from = place >= ladderSquare ? ladderSquare : 0;
            lastDigit = 0;
            for (int s = from; s <= place; ++s)
                lastDigit = (lastDigit + digitShown(game, s)) % 10;
            countedTo = place;
        }
        if (!keysShown(game))
            return reaction;
        const int next = place + 1;
        const int digit = digitShown(game, next);
        if (digit < 1) {
            ADD_FAILURE() << "square " << next << " shows no digit";
            return stopPlaying;
        }
        const int key = (lastDigit + digit) % 10;
        sim.click("purasufight", "numbutton", key);
        if (sim.isVisible("purasufight") && heroinePlace(game) == next) {
            lastDigit = key;
            countedTo = next;
        }
        return reaction;
    });
    return leftCleared(sim, left) ? AdditionBridgeResult::Cleared : AdditionBridgeResult::TimeUp;
}

} // namespace testing_support
