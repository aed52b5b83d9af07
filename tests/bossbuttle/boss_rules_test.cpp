// The battle's rules on their own: each command and each of the boss's actions with scripted draws.
// Every case scripts exactly the draws the rule must take, so a missing or extra draw fails as well.

#include "games/bossbuttle/boss_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rinne::boss;
using testing_support::DrawScript;
using testing_support::ScriptedDraw;

// Pins both sides of each threshold of one draw over 100: 0–4 give 500, 5–32 give 777 and 33–99
// give 900, the 5, 28 and 67 percent shares the odds test measures.
TEST(BossRules, EnemyLifeByDraw)
{
    struct Case {
        std::int32_t r;
        std::int16_t life;
    };
    for (const Case c : {Case{0, 500}, Case{4, 500}, Case{5, 777}, Case{32, 777}, Case{33, 900}, Case{99, 900}}) {
        DrawScript script({{c.r, 100}});
        EXPECT_EQ(drawEnemyLife(script.draw()), c.life) << "r = " << c.r;
        EXPECT_TRUE(script.allUsed());
    }
}

// One draw over 100: 0–74 add 1, 75–94 add 2 and 95–99 add 3. The power never passes 12, so 11 + 3
// and 10 + 2 both end on 12, and a full 12 stays there while still reporting its gain of 1.
TEST(BossRules, ChargeGainsAndTheCapAtTwelve)
{
    struct Case {
        std::int16_t powerBefore;
        std::int32_t r;
        std::int16_t gain;
        std::int16_t powerAfter;
    };
    const Case cases[] = {
        {0, 0, 1, 1},    {0, 74, 1, 1},   {0, 75, 2, 2},  {0, 94, 2, 2},  {0, 95, 3, 3},
        {11, 95, 3, 12}, {10, 80, 2, 12}, {12, 0, 1, 12}, {9, 99, 3, 12},
    };
    for (const Case& c : cases) {
        BattleState state;
        state.specialPower = c.powerBefore;
        DrawScript script({{c.r, 100}});
        EXPECT_EQ(chargePower(state, script.draw()), c.gain) << "r = " << c.r;
        EXPECT_EQ(state.specialPower, c.powerAfter) << "from " << c.powerBefore << ", r = " << c.r;
        EXPECT_TRUE(script.allUsed());
    }
}

// Two draws in order: the swing kind over 3, then the hit roll over 100. Kind 0 hits below 50 for
// 50, kind 1 below 30 for 100 and kind 2 below 80 for 20. A miss scores 0, and either way the
// result replaces the 77 preset in hitDamage.
TEST(BossRules, NormalAttackBySwingKind)
{
    struct Case {
        std::int32_t kind;
        std::int32_t r;
        std::int16_t damage;
    };
    const Case cases[] = {{0, 49, 50}, {0, 50, 0}, {1, 29, 100}, {1, 30, 0}, {2, 79, 20}, {2, 80, 0}};
    for (const Case& c : cases) {
        BattleState state;
        state.hitDamage = 77;
        DrawScript script({{c.kind, 3}, {c.r, 100}});
        EXPECT_EQ(heroineAttack(state, script.draw()), c.damage) << "kind " << c.kind << ", r = " << c.r;
        EXPECT_EQ(state.hitDamage, c.damage);
        EXPECT_TRUE(script.allUsed());
    }
}

// Each pair of cases sits on the two sides of one power's threshold; for example, power 10 deals
// 900 at 49 but only 20 at 50.
TEST(BossRules, SpecialAttackByPower)
{
    struct Case {
        std::int16_t power;
        std::int32_t r;
        std::int16_t damage;
    };
    const Case cases[] = {
        {0, 1, 800},  {0, 2, 20},  {1, 99, 30},  {2, 99, 50},   {3, 79, 100}, {3, 80, 20},   {6, 89, 200},
        {7, 76, 777}, {7, 77, 20}, {9, 59, 600}, {10, 49, 900}, {10, 50, 20}, {12, 79, 900}, {12, 80, 20},
    };
    for (const Case& c : cases) {
        BattleState state;
        state.specialPower = c.power;
        state.hitDamage = 5;
        DrawScript script({{c.r, 100}});
        EXPECT_EQ(heroineSpecialAttack(state, script.draw()), c.damage) << "power " << c.power << ", r = " << c.r;
        EXPECT_EQ(state.hitDamage, 5) << "the special attack's damage is not kept";
    }
}

// One draw over 100: 0–4 keep all eight points, while 5–99 reset them to 0.
TEST(BossRules, SpecialPowerIsUsedUpNinetyFiveTimesInAHundred)
{
    for (const auto& [q, kept] :
         std::vector<std::pair<std::int32_t, bool>>{{0, true}, {4, true}, {5, false}, {99, false}}) {
        BattleState state;
        state.specialPower = 8;
        DrawScript script({{q, 100}});
        useUpSpecialPower(state, script.draw());
        EXPECT_EQ(state.specialPower, kept ? 8 : 0) << "q = " << q;
    }
}

// One draw over 10 picks the action and stores it in enemyAction. An uncharged boss takes a stance
// on 0–3, a charged one uses its special attack on 0–1, and every other value is a normal attack.
TEST(BossRules, BossChoiceDependsOnItsStance)
{
    struct Case {
        bool charged;
        std::int32_t r;
        EnemyAction action;
    };
    const Case cases[] = {
        {false, 0, EnemyAction::Stance},       {false, 3, EnemyAction::Stance},
        {false, 4, EnemyAction::NormalAttack}, {false, 9, EnemyAction::NormalAttack},
        {true, 0, EnemyAction::SpecialAttack}, {true, 1, EnemyAction::SpecialAttack},
        {true, 2, EnemyAction::NormalAttack},  {true, 9, EnemyAction::NormalAttack},
    };
    for (const Case& c : cases) {
        BattleState state;
        state.enemyCharged = c.charged;
        DrawScript script({{c.r, 10}});
        EXPECT_EQ(enemyChoice(state, script.draw()), c.action) << "charged " << c.charged << ", r = " << c.r;
        EXPECT_EQ(state.enemyAction, c.action);
    }
}

// The base times the factor is rounded half to even. With factor 2 the base is halved, so 51 gives
// 25.5 and 53 gives 26.5, and both land on 26. The other rows fit 0.6 open and 0.2 guarded for
// factor 0 (99 gives 59.4 → 59 and 19.8 → 20), and 1 open or 0 guarded for factor 1.
TEST(BossRules, EnemyDamageFactorsRoundHalvesToEven)
{
    struct Case {
        bool guarded;
        std::int32_t i;
        std::int16_t base;
        std::int16_t damage;
    };
    const Case cases[] = {
        {false, 0, 55, 33},  {false, 0, 99, 59}, {false, 1, 50, 50},   {false, 1, 199, 199}, {false, 2, 51, 26},
        {false, 2, 53, 26},  {false, 2, 99, 50}, {false, 2, 199, 100}, {false, 0, 150, 90},  {true, 0, 99, 20},
        {true, 0, 77, 15},   {true, 1, 199, 0},  {true, 2, 51, 26},    {true, 2, 53, 26},    {true, 2, 99, 50},
        {true, 2, 199, 100}, {true, 0, 175, 35},
    };
    for (const Case& c : cases) {
        BattleState state;
        state.guarded = c.guarded;
        DrawScript script({{c.i, 3}});
        EXPECT_EQ(rollEnemyDamage(state, c.base, script.draw()), c.damage)
            << "guarded " << c.guarded << ", factor " << c.i << ", base " << c.base;
    }
}

// One boss action from a given state: the draws it takes and what it leaves behind.
TEST(BossRules, BossActions)
{
    struct Case {
        std::string what;
        EnemyAction action;
        bool guarded;
        std::vector<ScriptedDraw> draws;
        std::int16_t hitDamage;
        std::int16_t powerAfter; // from 7
        bool chargedAfter;
    };
    // Draws run as follows: a hit roll over 100, a value over 50, then a factor over 3 only on a
    // hit. Open, a normal attack misses at 19 and hits at 20, and a special misses at 14 and hits
    // at 15. The 119 and 100 equal the damage table's open factor-0 and guarded factor-2 results
    // for 199.
    const std::vector<Case> cases = {
        {"stance", EnemyAction::Stance, false, {}, 0, 7, true},
        {"normal miss, no factor drawn", EnemyAction::NormalAttack, false, {{19, 100}, {49, 50}}, 0, 7, true},
        {"normal hit, open", EnemyAction::NormalAttack, false, {{20, 100}, {49, 50}, {1, 3}}, 99, 7, true},
        {"normal hit, guarded to 0", EnemyAction::NormalAttack, true, {{99, 100}, {0, 50}, {1, 3}}, 0, 7, true},
        {"special miss keeps the power", EnemyAction::SpecialAttack, false, {{14, 100}, {0, 50}}, 0, 7, false},
        {"special hit, open, breaks the power",
         EnemyAction::SpecialAttack,
         false,
         {{15, 100}, {49, 50}, {0, 3}},
         119,
         0,
         false},
        {"special hit, guarded, keeps the power",
         EnemyAction::SpecialAttack,
         true,
         {{15, 100}, {49, 50}, {2, 3}},
         100,
         7,
         false},
        {"special hit guarded to 0 keeps the power",
         EnemyAction::SpecialAttack,
         true,
         {{50, 100}, {10, 50}, {1, 3}},
         0,
         7,
         false},
    };
    for (const Case& c : cases) {
        BattleState state;
        state.enemyAction = c.action;
        state.guarded = c.guarded;
        state.specialPower = 7;
        // The boss is set up charged for both attacks, with 55 preset in hitDamage, so a case
        // expecting 0 shows a miss clears it. After a special attack the boss is no longer
        // charged; after a normal attack it still is.
        state.enemyCharged = c.action != EnemyAction::Stance;
        state.hitDamage = c.action == EnemyAction::Stance ? 0 : 55;
        DrawScript script(c.draws);
        EXPECT_EQ(enemyAct(state, script.draw()), HeroineState::Standing) << c.what;
        EXPECT_TRUE(script.allUsed()) << c.what;
        EXPECT_EQ(state.hitDamage, c.hitDamage) << c.what;
        EXPECT_EQ(state.playerHp, startingHp - c.hitDamage) << c.what;
        EXPECT_EQ(state.specialPower, c.powerAfter) << c.what;
        EXPECT_EQ(state.enemyCharged, c.chargedAfter) << c.what;
    }
}

TEST(BossRules, KnockOutAndRevival)
{
    BattleState state;
    state.playerHp = 99;
    state.specialPower = 11;
    state.enemyAction = EnemyAction::NormalAttack;
    // Hit roll 50, then 49 and factor 1, score 99, taking 99 HP to exactly 0.
    DrawScript script({{50, 100}, {49, 50}, {1, 3}});
    EXPECT_EQ(enemyAct(state, script.draw()), HeroineState::KnockedOut);
    EXPECT_EQ(state.playerHp, 0) << "exactly zero is a knock-out";
    // Revival sets HP to 480 and cuts the power, here from 11 to 3.
    revive(state);
    EXPECT_EQ(state.playerHp, 480);
    EXPECT_EQ(state.specialPower, 3);
}

TEST(BossRules, BlowsToTheBoss)
{
    BattleState state;
    state.enemyLife = 100;
    EXPECT_EQ(hitEnemy(state, 99), BlowOutcome::BossStands);
    EXPECT_EQ(hitEnemy(state, 1), BlowOutcome::BossBeaten) << "exactly zero wins";
    EXPECT_EQ(state.enemyLife, 0);

    state.enemyLife = 900;
    EXPECT_EQ(hitEnemy(state, finisherDamage), BlowOutcome::BossBeaten);
    // Life is not clamped: the finisher leaves 900 − 9999, below zero.
    EXPECT_EQ(state.enemyLife, 900 - 9999);
}

TEST(BossRules, TheTwentiethGuardUnleashesTheFinisher)
{
    BattleState state;
    // Runs guardsForFinisher − 1 guards, each closed by endEnemyTurn, which clears the guarded
    // flag. guardCount then reads 19, so the next guard is the twentieth.
    for (int g = 1; g < guardsForFinisher; ++g) {
        ASSERT_EQ(guard(state), GuardOutcome::BossTurn) << "guard " << g;
        EXPECT_TRUE(state.guarded);
        endEnemyTurn(state);
        EXPECT_FALSE(state.guarded);
    }
    raiseSpecialGuard(state);
    EXPECT_EQ(state.guardCount, 19) << "a special attack shields but is no guard";
    EXPECT_EQ(guard(state), GuardOutcome::Finisher);
}

} // namespace
