#pragma once
// The heroine's side of an exchange: each command says its line at once and acts 3 s after the click.
// The charge always leads to the boss's turn; a blow goes to the screen, which knows whether the boss
// survives it. The guard acts at once: it only raises the guard for the boss's turn (or, the twentieth
// time, calls the finisher), which the screen starts.
//
//   tametimer  3000 ms  the charge; then the boss's turn
//   kogeki     3000 ms  the normal attack's blow
//   tokusyu    3000 ms  the window's own colour again, the special attack's blow, then the power is
//                       used up or kept

#include "games/bossbuttle/battle_scene.h"

#include <cstdint>
#include <functional>

namespace rinne::boss {

class HeroineMoves {
public:
    struct Timers {
        rt::Timer& tametimer;
        rt::Timer& kogeki;
        rt::Timer& tokusyu;
    };
    using Blow = std::function<void(std::int16_t damage)>;
    HeroineMoves(BattleScene& scene, Timers timers, Blow blowToBoss, std::function<void()> bossTurn);

    void charge();
    void attack();
    GuardOutcome guard();
    void special();

private:
    BattleScene& m_scene;
    Timers m_timers;
};

} // namespace rinne::boss
