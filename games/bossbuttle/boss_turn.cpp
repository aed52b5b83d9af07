#include "games/bossbuttle/boss_turn.h"

#include "games/bossbuttle/battle_lines.h"
#include "runtime/timer_chain.h"

#include <array>
#include <cstddef>
#include <utility>

namespace rinne::boss {

namespace {
// How long the window keeps each action's flash, by enemyAction: the special attack is the one to fear.
constexpr std::array<int, 3> flashMs = {2000, 1000, 3000};

constexpr rt::BoxMessage reviveMessage{.title = "復活っ！！", .text = "「まだまだーーーーー！」"};
constexpr rt::BoxMessage bossAstonishedMessage{.title = "・・・強い・・・！！", .text = "「なにっ？復活だとっ！！」"};

std::size_t index(EnemyAction action)
{
    return static_cast<std::size_t>(action);
}
} // namespace

BossTurn::BossTurn(BattleScene& scene, Timers timers, DamagePopup& hitPopup, std::function<void()> turnOver)
    : m_scene(scene), m_hitPopup(hitPopup), m_first(timers.eneturnwait)
{
    rt::chainOneShots({
        {timers.eneturnwait, [this] { choose(); }},
        {timers.eneturnwait2, [this, &flashEnd = timers.eneturnwait3] { flash(flashEnd); }},
        {timers.eneturnwait3, [this] { m_scene.restoreBackColor(); }},
        {timers.eneturnwait4, [this] { strike(); }},
        {timers.eneturnwait5,
         [this, turnOver = std::move(turnOver)] {
             turnOver();
             endEnemyTurn(m_scene.state);
         }},
    });
}

void BossTurn::choose()
{
    const EnemyAction action = enemyChoice(m_scene.state, m_scene.draw);
    m_scene.line.say(enemyLines.at(index(action)));
}

void BossTurn::flash(rt::Timer& flashEnd)
{
    const std::size_t action = index(m_scene.state.enemyAction);
    m_scene.window.setBackColor(m_scene.library().hailabel[static_cast<int>(action)].backColor());
    flashEnd.setInterval(flashMs.at(action));
}

void BossTurn::strike()
{
    const HeroineState heroine = enemyAct(m_scene.state, m_scene.draw);
    switch (m_scene.state.enemyAction) {
    case EnemyAction::Stance: break;
    case EnemyAction::NormalAttack: showHit(); break;
    case EnemyAction::SpecialAttack:
        m_scene.pow.setNumber(m_scene.state.specialPower);
        showHit();
        break;
    }
    switch (heroine) {
    case HeroineState::KnockedOut: revive(); return;
    case HeroineState::Standing: return;
    }
}

// A miss shows its 0 too; hp may show 0 or less until the revival.
void BossTurn::showHit()
{
    m_hitPopup.show(m_scene.state.hitDamage);
    m_scene.hp.setNumber(m_scene.state.playerHp);
}

// Runs inside eneturnwait4's tick, which cannot tick again while the boxes are open: one knock-out,
// one revival. The clock keeps running meanwhile and may end the game under the boxes.
void BossTurn::revive()
{
    m_scene.window.msgBox(reviveMessage);
    m_scene.window.msgBox(bossAstonishedMessage);
    boss::revive(m_scene.state);
    m_scene.pow.setNumber(m_scene.state.specialPower);
    m_scene.hp.setNumber(m_scene.state.playerHp);
}

} // namespace rinne::boss
