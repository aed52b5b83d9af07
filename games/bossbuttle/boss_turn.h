#pragma once
// The boss's turn, which follows every exchange the boss survives: it chooses and says its action, the
// window flashes in that action's colour (for as long as the action has), then the action lands, and the
// commands come back. A heroine knocked out by the hit revives within the same step.
//
//   eneturnwait   2000 ms  the boss chooses and says its action
//   eneturnwait2  1000 ms  the flash; sets eneturnwait3's interval to the action's flash
//   eneturnwait3  2000 / 1000 / 3000 ms  the window's own colour again
//   eneturnwait4  1000 ms  the action lands; a knocked-out heroine revives (two boxes)
//   eneturnwait5  2000 ms  the guard drops; the turn is over

#include "games/bossbuttle/battle_scene.h"
#include "games/bossbuttle/damage_popup.h"

#include <functional>

namespace rinne::boss {

class BossTurn {
public:
    struct Timers {
        rt::Timer& eneturnwait;
        rt::Timer& eneturnwait2;
        rt::Timer& eneturnwait3;
        rt::Timer& eneturnwait4;
        rt::Timer& eneturnwait5;
    };
    BossTurn(BattleScene& scene, Timers timers, DamagePopup& hitPopup, std::function<void()> turnOver);

    void start() { m_first.setEnabled(true); }

private:
    void choose();
    void flash(rt::Timer& flashEnd);
    void strike();
    void showHit();
    void revive();

    BattleScene& m_scene;
    DamagePopup& m_hitPopup;
    rt::Timer& m_first;
};

} // namespace rinne::boss
