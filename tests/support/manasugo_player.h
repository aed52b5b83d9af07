#pragma once
// Playing the sugoroku by clicks, the way a sensible player does: wait for Diceroll and Challenge, read
// the percentage printed on the square under the piece, and press Challenge once it shows 25 % or more,
// Diceroll otherwise; once the key is won, go on with "鍵ゲット".
//
// Why that line: a failed Challenge costs 45 s and a dobon 30 s, each followed by the board coming back at
// the start, so a poor Challenge is worse than throwing on towards the better squares. The squares at
// 33 % lie every eleven squares along the way, and 25 % and better only in the last ten before the dobon,
// where a throw mostly ends in it. Against waiting for 50 % or more, or for the dobon counter to come
// near before taking a 33 % square, this line wins the key sooner and more often within the clock.
//
// The player only reads what the window shows (the buttons, and which library picture the squares and
// the dice carry) and draws nothing: the board runs on the game's own random source, scripted or seeded
// as the test set it up. Message boxes are closed after the simulation's message-box delay, which the
// caller decides.

#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"
#include "support/play_until_left.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

enum class SugorokuResult { Cleared, TimeUp };

// The percentage each square picture `sozai.parpane(k)` prints.
constexpr std::array<int, 11> sugorokuPrintedPercent = {0, 2, 5, 10, 20, 25, 33, 50, 66, 75, 99};
constexpr int sugorokuChallengeFromPercent = 25;

// The percentage printed on the square under the piece, read from the library picture it carries;
// -1 when it carries none of them.
inline int sugorokuPercentUnderPiece(rt::Simulation& sim)
{
    const rt::Picture square = sim.screen("manasugo").image("masupic", 0).picture();
    const std::optional<int> pane = libraryIndexOf(square, "parpane", static_cast<int>(sugorokuPrintedPercent.size()));
    return pane ? sugorokuPrintedPercent[static_cast<std::size_t>(*pane)] : -1;
}

// From anywhere on `manasugo` (title card, mid-throw, the red pause, the key won) to the end of the
// game: Cleared once "鍵ゲット" has been clicked and `mesarea5` is shown, TimeUp once `gameover` is.
// `reactionMs` is how long the player takes to see that a button is up and click it.
inline SugorokuResult playSugoroku(rt::Simulation& sim, std::int64_t reactionMs = 300)
{
    const std::string left = playUntilLeft(sim, "manasugo", [&]() -> std::int64_t {
        rt::Screen& board = sim.screen("manasugo");
        const rt::CommandButton& keyButton = board.button("Command3");
        if (keyButton.visible() && keyButton.isEnabled()) {
            sim.click("manasugo", "Command3");
            return 0;
        }
        const rt::CommandButton& diceroll = board.button("Command1");
        const rt::CommandButton& challenge = board.button("Command2");
        if (diceroll.visible() && diceroll.isEnabled() && challenge.visible() && challenge.isEnabled()) {
            const int percent = sugorokuPercentUnderPiece(sim);
            if (percent < 0) {
                ADD_FAILURE() << "the square under the piece shows no square picture of the library";
                return stopPlaying;
            }
            sim.click("manasugo", percent >= sugorokuChallengeFromPercent ? "Command2" : "Command1");
        }
        return std::max<std::int64_t>(reactionMs, 1);
    });
    return leftCleared(sim, left) ? SugorokuResult::Cleared : SugorokuResult::TimeUp;
}

} // namespace testing_support
