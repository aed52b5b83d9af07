/*
 * Implements the battle arithmetic on the shared BattleState. Each function takes its random
 * numbers from the Draw in a fixed order, so how many draws a function makes, and in what order,
 * is part of its contract. The boss's turn is split in two: enemyChoice stores the chosen action
 * in enemyAction, then enemyAct carries it out and reports a knockout. After that, endEnemyTurn
 * clears the guard that guard() or raiseSpecialGuard() set.
 */
#include "games/bossbuttle/boss_rules.h"

#include "runtime/check.h"
#include "runtime/conversions.h"

#include <algorithm>

namespace rinne::boss {
namespace {

constexpr std::int32_t percent = 100;

std::int16_t withinPower(std::int32_t power)
{
    // The power also indexes the thirteen-entry special tables, so 0..12 is both the game rule and
    // the valid index range.
    RT_CHECK(power >= 0 && power <= maxSpecialPower, "the special power stays within 0..12");
    return static_cast<std::int16_t>(power);
}

void takeHit(BattleState& state)
{
    // Damage is subtracted without a floor, so HP may go below zero; enemyAct treats any value <=
    // 0 as a knockout.
    state.playerHp = static_cast<std::int16_t>(state.playerHp - state.hitDamage);
}

} // namespace

std::int16_t drawEnemyLife(const Draw& draw)
{
    // r is 0..99: 0..4 gives 500 (5 values), 5..32 gives 777 (28), 33..99 gives 900 (67).
    const std::int32_t r = draw(percent);
    if (r < 5)
        return 500;
    if (r < 33)
        return 777;
    return 900;
}

std::int16_t chargePower(BattleState& state, const Draw& draw)
{
    const std::int32_t r = draw(percent);
    // r 0..74 gains 1, 75..94 gains 2 and 95..99 gains 3; at power 11 a gain of 3 is capped to 12,
    // yet the returned gain is still 3.
    const std::int16_t gain = r < 75 ? 1 : r <= 94 ? 2 : 3;
    state.specialPower = withinPower(std::min<std::int32_t>(state.specialPower + gain, maxSpecialPower));
    return gain;
}

std::int16_t heroineAttack(BattleState& state, const Draw& draw)
{
    const std::int32_t kind = draw(static_cast<std::int32_t>(attackDamage.size()));
    const std::int32_t r = draw(percent);
    // Kind 1, for example, hits only when r < 30 and deals 100; a miss stores 0.
    state.hitDamage = r < attackHitChance.at(kind) ? attackDamage.at(kind) : std::int16_t{0};
    return state.hitDamage;
}

std::int16_t heroineSpecialAttack(const BattleState& state, const Draw& draw)
{
    const std::size_t power = withinPower(state.specialPower);
    const std::int32_t r = draw(percent);
    // At power 0, only r < 2 hits, for 800; every miss deals 20, not 0.
    return r < specialHitChance.at(power) ? specialDamage.at(power) : specialMissDamage;
}

void useUpSpecialPower(BattleState& state, const Draw& draw)
{
    // A single draw: 0..4 keeps the power, 5..99 resets it.
    if (draw(percent) >= 5)
        state.specialPower = 0;
}

GuardOutcome guard(BattleState& state)
{
    ++state.guardCount;
    state.guarded = true;
    return state.guardCount >= guardsForFinisher ? GuardOutcome::Finisher : GuardOutcome::BossTurn;
}

void raiseSpecialGuard(BattleState& state)
{
    state.guarded = true;
}

BlowOutcome hitEnemy(BattleState& state, std::int16_t d)
{
    state.enemyLife = static_cast<std::int16_t>(state.enemyLife - d);
    return state.enemyLife <= 0 ? BlowOutcome::BossBeaten : BlowOutcome::BossStands;
}

EnemyAction chooseEnemyAction(BattleState& state, const Draw& draw)
{
    // draw(10) values 0..3 give the stance (4 in 10); any other value gives a normal attack.
    state.enemyAction = draw(10) < 4 ? EnemyAction::Stance : EnemyAction::NormalAttack;
    return state.enemyAction;
}

EnemyAction chooseChargedAction(BattleState& state, const Draw& draw)
{
    // Only 0..1 of draw(10) gives the special attack (2 in 10).
    state.enemyAction = draw(10) < 2 ? EnemyAction::SpecialAttack : EnemyAction::NormalAttack;
    return state.enemyAction;
}

EnemyAction enemyChoice(BattleState& state, const Draw& draw)
{
    return state.enemyCharged ? chooseChargedAction(state, draw) : chooseEnemyAction(state, draw);
}

HeroineState enemyAct(BattleState& state, const Draw& draw)
{
    switch (state.enemyAction) {
    case EnemyAction::Stance: takeStance(state); break;
    case EnemyAction::NormalAttack: enemyNormalAttack(state, draw); break;
    case EnemyAction::SpecialAttack: enemySpecialAttack(state, draw); break;
    }
    return state.playerHp <= 0 ? HeroineState::KnockedOut : HeroineState::Standing;
}

void takeStance(BattleState& state)
{
    state.enemyCharged = true;
}

void enemyNormalAttack(BattleState& state, const Draw& draw)
{
    const std::int32_t r = draw(percent);
    // The base (50..99) is drawn even when the roll misses, so a miss still uses two draws and the
    // order stays fixed.
    const auto base = static_cast<std::int16_t>(50 + draw(50));
    state.hitDamage = r < 20 ? std::int16_t{0} : rollEnemyDamage(state, base, draw);
    takeHit(state);
}

void enemySpecialAttack(BattleState& state, const Draw& draw)
{
    const std::int32_t r = draw(percent);
    const auto base = static_cast<std::int16_t>(150 + draw(50));
    // Rolls 0..14 miss (15 in 100).
    const bool hit = r >= 15;
    state.hitDamage = hit ? rollEnemyDamage(state, base, draw) : std::int16_t{0};
    // A hit on an open heroine breaks her concentration; a guarded one (even for 0) does not.
    if (hit && !state.guarded)
        state.specialPower = 0;
    takeHit(state);
    state.enemyCharged = false;
}

std::int16_t rollEnemyDamage(const BattleState& state, std::int16_t base, const Draw& draw)
{
    const std::int32_t i = draw(static_cast<std::int32_t>(guardFactor.size()));
    const std::int16_t f = state.guarded ? guardFactor.at(i) : openFactor.at(i);
    // base 80 open at index 0 gives 80 × 6 / 10 = 48; base 73 guarded at index 2 gives 36.5, which
    // rounds to 36.
    return rt::CInt(base * f / 10.0);
}

void endEnemyTurn(BattleState& state)
{
    state.guarded = false;
}

void revive(BattleState& state)
{
    state.playerHp = startingHp;
    // Only HP and power are reset; guardCount, the boss's life and its charge stay as they were.
    state.specialPower = revivedPower;
}

} // namespace rinne::boss
