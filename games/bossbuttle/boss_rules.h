#pragma once
// The rules of the boss battle, apart from its window: the battle state, what each command and each of
// the boss's actions does to it, and the damage tables. The screen decides when these run (its chain of
// timers) and shows their results; everything here is arithmetic on the state and draws.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them; tests script that order draw by draw.

#include "runtime/draw.h"

#include <array>
#include <cstdint>

namespace rinne::boss {

using Draw = rt::Draw;

// The numbers are the values of `enemyAction`, which also index `enemyLines` and the flash colours.
enum class EnemyAction : std::int16_t { NormalAttack = 0, Stance = 1, SpecialAttack = 2 };

enum class BlowOutcome { BossStands, BossBeaten };
enum class GuardOutcome { BossTurn, Finisher };
enum class HeroineState { Standing, KnockedOut };

constexpr std::int16_t startingHp = 480;
constexpr std::int16_t maxSpecialPower = 12;
constexpr std::int16_t revivedPower = 3;
constexpr std::int16_t guardsForFinisher = 20;
constexpr std::int16_t finisherDamage = 9999;
constexpr std::int16_t specialMissDamage = 20;

// Everything the battle remembers. Captions only ever show it; nothing is read back.
struct BattleState {
    std::int16_t playerHp = startingHp;
    std::int16_t specialPower = 0;
    std::int16_t enemyLife = 900;
    std::int16_t hitDamage = 0;
    EnemyAction enemyAction = EnemyAction::NormalAttack;
    bool enemyCharged = false; // braced by its stance: its next choice may be the special attack
    bool guarded = false;      // by a guard or a special attack, until the end of the boss's turn
    std::int16_t guardCount = 0;
};

constexpr std::array<std::int16_t, 13> specialDamage = {800, 30, 50, 100, 200, 200, 200, 777, 400, 600, 900, 900, 900};
constexpr std::array<std::int16_t, 13> specialHitChance = {2, 100, 100, 80, 60, 70, 90, 77, 60, 60, 50, 60, 80};
constexpr std::array<std::int16_t, 3> attackDamage = {50, 100, 20};
constexpr std::array<std::int16_t, 3> attackHitChance = {50, 30, 80};
// Tenths of the boss's base damage.
constexpr std::array<std::int16_t, 3> guardFactor = {2, 0, 5};
constexpr std::array<std::int16_t, 3> openFactor = {6, 10, 5};

// The boss's hit points for this battle: 500, 777 or 900 (5 %, 28 %, 67 %).
std::int16_t drawEnemyLife(const Draw& draw);

// The heroine's commands.
// Charge: a gain of 1, 2 or 3 (75 %, 20 %, 5 %), the power capped at 12. Returns the gain.
std::int16_t chargePower(BattleState& state, const Draw& draw);
// Normal attack: a swing kind, then whether it hits. Sets and returns `hitDamage`.
std::int16_t heroineAttack(BattleState& state, const Draw& draw);
// Special attack, first half: the damage of the blow at the current power (not kept in `hitDamage`).
std::int16_t heroineSpecialAttack(const BattleState& state, const Draw& draw);
// Special attack, second half, after the blow: the power is used up 95 times in 100.
void useUpSpecialPower(BattleState& state, const Draw& draw);
// The guard command; the twentieth guard of the battle, whatever came between, unleashes the finisher.
GuardOutcome guard(BattleState& state);
// The special-attack command shields the heroine from the boss's next hit as a guard does.
void raiseSpecialGuard(BattleState& state);

// A blow to the boss with damage d.
BlowOutcome hitEnemy(BattleState& state, std::int16_t d);

// The boss's turn: its choice (from `chooseEnemyAction` or `chooseChargedAction`, by `enemyCharged`),
// then the action itself, which reports whether the heroine must revive.
EnemyAction chooseEnemyAction(BattleState& state, const Draw& draw);
EnemyAction chooseChargedAction(BattleState& state, const Draw& draw);
EnemyAction enemyChoice(BattleState& state, const Draw& draw);
HeroineState enemyAct(BattleState& state, const Draw& draw);
void takeStance(BattleState& state);
void enemyNormalAttack(BattleState& state, const Draw& draw);
void enemySpecialAttack(BattleState& state, const Draw& draw);
// base × factor / 10, halves to even; the factor drawn from the guarded or the open table.
std::int16_t rollEnemyDamage(const BattleState& state, std::int16_t base, const Draw& draw);
// The end of the boss's turn lowers the guard.
void endEnemyTurn(BattleState& state);

void revive(BattleState& state);

} // namespace rinne::boss
