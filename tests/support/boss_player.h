#pragma once
// Playing the boss battle by clicks, the way a sensible player does: wait for the four commands, give
// one, and once the Win banner is up, go on to the epilogue. Two plans:
//   GuardTwentyTimes: guard every time; the twentieth guard's finisher always wins, in about 170 s.
//   Fight:            charge, and strike with the special attack once the power shows 12 (900 at 80 %);
//                     but guard while the boss is braced ("敵は構えている" until its special attack), since
//                     its special attack on an open heroine wipes out her power. The guards count towards
//                     the finisher, so this plan wins too, often sooner, sometimes later.
// The player only reads what the window shows (the buttons, the power, the message line) and draws nothing: the
// battle runs on the game's own random source, scripted or seeded as the test set it up. Message boxes
// are closed after the simulation's message-box delay, which the caller decides.

#include "runtime/sim/simulation.h"
#include "support/play_until_left.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support {

enum class BossPlan { GuardTwentyTimes, Fight };
enum class BossResult { Won, TimeUp };

// From anywhere on `bossbuttle` (title card, mid-exchange, commands) to the end of the battle: Won once
// `mesareaepi1` is shown, TimeUp once `gameover2` is. `reactionMs` is how long the player takes to see
// that the buttons are back (or the banner is up) and click; under 1.5 s, so that no line goes unread.
inline BossResult playBossBattle(rt::Simulation& sim, BossPlan plan = BossPlan::GuardTwentyTimes,
                                 std::int64_t reactionMs = 300)
{
    bool bossBraced = false;
    const std::string left = playUntilLeft(sim, "bossbuttle", [&]() -> std::int64_t {
        rt::Screen& battle = sim.screen("bossbuttle");
        // Each line stays 1.5 s, so a player who looks more often than that sees them all, in the
        // language the game is played in.
        const std::string& line = battle.label("message").caption();
        if (line == battle.translated("敵は構えている"))
            bossBraced = true;
        else if (line == battle.translated("特殊攻撃を仕掛けてきた"))
            bossBraced = false;
        if (battle.button("Command5").visible()) {
            sim.click("bossbuttle", "Command5");
            return 0;
        }
        if (battle.button("Command1").visible()) {
            const char* command = "Command3"; // guard
            if (plan == BossPlan::Fight && !bossBraced)
                command = battle.label("pow").number() >= 12 ? "Command4" : "Command1"; // strike, or charge
            sim.click("bossbuttle", command);
        }
        return std::max<std::int64_t>(reactionMs, 1);
    });
    return leftCleared(sim, left) ? BossResult::Won : BossResult::TimeUp;
}

} // namespace testing_support
