#include "games/bossbuttle/heroine_moves.h"

#include "games/bossbuttle/battle_lines.h"

#include <utility>

namespace rinne::boss {

namespace {
constexpr rt::BoxMessage specialAttackMessage{.title = "バトル", .text = "特殊攻撃、発動！！！"};
} // namespace

HeroineMoves::HeroineMoves(BattleScene& scene, Timers timers, Blow blowToBoss, std::function<void()> bossTurn)
    : m_scene(scene), m_timers(timers)
{
    timers.tametimer.onTickOnce([this, bossTurn = std::move(bossTurn)] {
        chargePower(m_scene.state, m_scene.draw);
        m_scene.pow.setNumber(m_scene.state.specialPower);
        bossTurn();
    });
    timers.kogeki.onTickOnce([this, blowToBoss] { blowToBoss(heroineAttack(m_scene.state, m_scene.draw)); });
    // The power is spent after the blow: a blow that wins still takes that draw.
    timers.tokusyu.onTickOnce([this, blowToBoss] {
        m_scene.restoreBackColor();
        blowToBoss(heroineSpecialAttack(m_scene.state, m_scene.draw));
        useUpSpecialPower(m_scene.state, m_scene.draw);
        m_scene.pow.setNumber(m_scene.state.specialPower);
    });
}

void HeroineMoves::charge()
{
    m_scene.line.say(heroineLines[chargeLine]);
    m_timers.tametimer.setEnabled(true);
}

void HeroineMoves::attack()
{
    m_scene.line.say(heroineLines[normalAttackLine]);
    m_timers.kogeki.setEnabled(true);
}

GuardOutcome HeroineMoves::guard()
{
    const GuardOutcome outcome = boss::guard(m_scene.state);
    m_scene.line.say(heroineLines[guardLine]);
    return outcome;
}

// The box comes first: the window turns pink and the line appears only once the player has closed it.
void HeroineMoves::special()
{
    raiseSpecialGuard(m_scene.state);
    m_scene.window.msgBox(specialAttackMessage);
    m_scene.window.setBackColor(m_scene.library().kokakulabel.backColor());
    m_scene.line.say(heroineLines[specialAttackLine]);
    m_timers.tokusyu.setEnabled(true);
}

} // namespace rinne::boss
