#include "games/bossbuttle/bossbuttle.h"

#include "games/bossbuttle/battle_lines.h"

#include "runtime/check.h"

#include <array>

// Timers: interval, and what a tick does. Every one but countdown and typehyozi is a one-shot. Rows are
// declared in this order, which decides which of two ticks due in the same millisecond runs first.
//   countdown     1000 ms   the game clock; running out hands over to gameover2
//   turntimer      400 ms   shows pendingMessage on the message line; enables mesdeletimer
//   mesdeletimer  1500 ms   clears the message line
//   tametimer     3000 ms   the charge; enables eneturnwait
//   kogeki        3000 ms   the normal attack's blow; enables eneturnwait unless the boss falls
//   tokusyu       3000 ms   restores the background, the special attack's blow (enables eneturnwait
//                           unless the boss falls), then the power is used up or kept
//   hyozidele     1500 ms   hides damageenemy
//   hyozidele2    1500 ms   hides damage
//   eneturnwait   2000 ms   the boss chooses and speaks (turntimer); enables eneturnwait2
//   eneturnwait2  1000 ms   the flash in the colour of the boss's action; enables eneturnwait3
//   eneturnwait3  2000 / 1000 / 3000 ms, set by eneturnwait2 for the action: restores the background;
//                           enables eneturnwait4
//   eneturnwait4  1000 ms   the boss's action; a knocked-out heroine revives (two boxes, inside this
//                           tick); enables eneturnwait5
//   eneturnwait5  2000 ms   the commands return and the guard drops
//   loadtime      2500 ms   hides the title card and shows the commands
//   typezyunbi    4000 ms   stops the clock, shows the empty cut-in; enables typehyozi
//   typehyozi      600 ms   repeating: the next cut-in frame; after the twelfth, enables typedelewait
//   typedelewait  2000 ms   hides the cut-in and strikes 9999
//   cleartimer    1000 ms   the Win banner and the way to the epilogue

namespace rinne {
namespace {
using namespace rt;
using boss::BlowOutcome;
using boss::EnemyAction;
using boss::GuardOutcome;
using boss::chargeLine;
using boss::enemyLines;
using boss::guardLine;
using boss::heroineLines;
using boss::normalAttackLine;
using boss::specialAttackLine;

// How long the window keeps the flash of each action, by enemyAction.
constexpr std::array<int, 3> flashMs = {2000, 1000, 3000};

constexpr int cutInFrames = 12;

constexpr BoxMessage specialAttackMessage{.title = "バトル", .text = "特殊攻撃、発動！！！"};
constexpr BoxMessage reviveMessage{.title = "復活っ！！", .text = "「まだまだーーーーー！」"};
constexpr BoxMessage bossAstonishedMessage{.title = "・・・強い・・・！！", .text = "「なにっ？復活だとっ！！」"};

constexpr Rgb damageRed{192, 0, 0};

const WindowDesign windowDesign{"ボスを倒せ！！", 634, 478, Border::Sizable, {}};
const TimedGameDesign timing{
    .startSeconds = "335",
    .clockAt = {352, 0, 416, 8, 456, 0, 520, 8},
    .timeUpTarget = "gameover2",
    .atClear = ClockAtClear::KeepsRunning};

Layout makeLayout()
{
    Layout layout = {
        image("Image2", pxRect(8, 16, 100, 100), "bossbuttle_Image2"),
        label("damageenemy", pxRect(40, 112, 81, 33)).points(20).fore(damageRed).hidden(),
        image("Image1", pxRect(480, 352, 100, 100), "bossbuttle_Image1"),
        label("damage", pxRect(504, 312, 81, 33)).points(20).fore(damageRed).hidden(),
        label("Label1", pxRect(40, 280, 145, 25), "現在残りＨＰ").at(0).points(18),
        label("hp", pxRect(192, 280, 73, 25), "480").points(18).centred(),
        label("Label1", pxRect(272, 280, 81, 25), "／480").at(3).points(18),
        label("Label1", pxRect(16, 312, 169, 25), "現在特殊パワー").at(1).points(18),
        label("pow", pxRect(192, 312, 73, 25), "0").points(18).centred(),
        label("Label1", pxRect(272, 312, 81, 25), "／１２").at(2).points(18),
        // Widened from 449 px about the same centre: the charge line is about 493 px long at 24 points in
        // the Gothic faces, and at 449 px it broke after its 15th letter, leaving a sliver of the rest.
        label("message", pxRect(24, 192, 513, 41)).points(24).centred(),
        image("Image3", pxRect(40, 128, 500, 185), "sozai_hanmark_1").hidden(),
        image("typeimg", pxRect(176, 40, 300, 400)).hidden(),
        button("Command1", pxRect(40, 400, 97, 49), "溜める").hidden(),
        button("Command2", pxRect(144, 400, 97, 49), "通常攻撃").hidden(),
        button("Command3", pxRect(248, 400, 97, 49), "ガード").hidden(),
        button("Command4", pxRect(352, 400, 97, 49), "特殊攻撃").hidden(),
        button("Command5", pxRect(24, 392, 425, 57), "エピローグヘ").hidden(),
        TimedGame::tickTimer(timing),
        timer("turntimer", 400, false),
        timer("mesdeletimer", 1500, false),
        timer("tametimer", 3000, false),
        timer("kogeki", 3000, false),
        timer("tokusyu", 3000, false),
        timer("hyozidele", 1500, false),
        timer("hyozidele2", 1500, false),
        timer("eneturnwait", 2000, false),
        timer("eneturnwait2", 1000, false),
        // Design value only: eneturnwait2 sets the length of each flash before enabling it.
        timer("eneturnwait3", 2000, false),
        timer("eneturnwait4", 1000, false),
        timer("eneturnwait5", 2000, false),
        timer("loadtime", 2500, true),
        timer("typezyunbi", 4000, false),
        timer("typehyozi", 600, false),
        timer("typedelewait", 2000, false),
        timer("cleartimer", 1000, false),
    };
    const Layout clockLabels = TimedGame::clockLabels(timing);
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    // The title card lies over everything until loadtime takes it away.
    layout.push_back(image("Image4", pxRect(0, 0, 640, 480), "bossbuttle_Image4"));
    return layout;
}

} // namespace

Bossbuttle::Bossbuttle(ScreenManager& manager) : TimedGame(manager, "bossbuttle", windowDesign, makeLayout(), timing)
{
    Command1.onClick([this] { chargeClicked(); });
    Command2.onClick([this] { attackClicked(); });
    Command3.onClick([this] { guardClicked(); });
    Command4.onClick([this] { specialClicked(); });
    Command5.onClick([this] {
        RT_CHECK(m_phase == Phase::Won, "the way to the epilogue opens only after the victory");
        leaveWithClock("mesareaepi1", ClockCarry::Nothing);
    });

    turntimer.onTickOnce([this] {
        message.setCaption(pendingMessage);
        mesdeletimer.setEnabled(true);
    });
    mesdeletimer.onTickOnce([this] { message.setCaption(blankMessage); });
    tametimer.onTickOnce([this] {
        boss::chargePower(battle, draws());
        pow.setNumber(battle.specialPower);
        eneturnwait.setEnabled(true);
    });
    kogeki.onTickOnce([this] { blowToBoss(boss::heroineAttack(battle, draws())); });
    tokusyu.onTickOnce([this] {
        restoreBackColor();
        blowToBoss(boss::heroineSpecialAttack(battle, draws()));
        boss::useUpSpecialPower(battle, draws());
        pow.setNumber(battle.specialPower);
    });
    hyozidele.onTickOnce([this] { damageenemy.setVisible(false); });
    hyozidele2.onTickOnce([this] { damage.setVisible(false); });
    eneturnwait.onTickOnce([this] { enemyTurn(); });
    eneturnwait2.onTickOnce([this] { flashEnemyAction(); });
    eneturnwait3.onTickOnce([this] {
        restoreBackColor();
        eneturnwait4.setEnabled(true);
    });
    eneturnwait4.onTickOnce([this] { enemyStrikes(); });
    eneturnwait5.onTickOnce([this] { endEnemyTurn(); });

    loadtime.onTickOnce([this] {
        Image4.setVisible(false);
        showCommands();
    });
    typezyunbi.onTickOnce([this] {
        cutInFrame = 0;
        // Nothing enables the clock again: the remaining time stays as it is until the screen is left.
        stopClock();
        typeimg.setVisible(true);
        typehyozi.setEnabled(true);
    });
    typehyozi.onTick([this] { showCutInFrame(); });
    typedelewait.onTickOnce([this] {
        typeimg.setVisible(false);
        battle.hitDamage = boss::finisherDamage;
        blowToBoss(boss::finisherDamage);
    });
    cleartimer.onTickOnce([this] {
        Image3.setVisible(true);
        Command5.setVisible(true);
    });
}

void Bossbuttle::formLoad()
{
    m_phase = Phase::TitleCard;
    random().Randomize();
    battle = boss::BattleState{};
    battle.enemyLife = boss::drawEnemyLife(draws());
    pendingMessage.clear();
    cutInFrame = 0;
}

boss::Draw Bossbuttle::draws()
{
    return [this](std::int32_t n) { return random().draw(n); };
}

// --- The heroine's commands --------------------------------------------------------------------------

void Bossbuttle::chargeClicked()
{
    startExchange(chargeLine);
    tametimer.setEnabled(true);
}

void Bossbuttle::attackClicked()
{
    startExchange(normalAttackLine);
    kogeki.setEnabled(true);
}

void Bossbuttle::guardClicked()
{
    RT_CHECK(m_phase == Phase::Commands, "the commands are only shown between exchanges");
    const GuardOutcome outcome = boss::guard(battle);
    startExchange(guardLine);
    switch (outcome) {
    case GuardOutcome::BossTurn:
        eneturnwait.setEnabled(true);
        return;
    case GuardOutcome::Finisher:
        startFinisher();
        return;
    }
}

// The box comes before the line: the heroine's line appears only once the player has closed it.
void Bossbuttle::specialClicked()
{
    RT_CHECK(m_phase == Phase::Commands, "the commands are only shown between exchanges");
    boss::raiseSpecialGuard(battle);
    m_phase = Phase::Exchange;
    hideCommands();
    pendingMessage = heroineLines[specialAttackLine];
    msgBox(specialAttackMessage);
    setBackColor(sozai().kokakulabel.backColor());
    turntimer.setEnabled(true);
    tokusyu.setEnabled(true);
}

void Bossbuttle::startExchange(int heroineLine)
{
    RT_CHECK(m_phase == Phase::Commands, "the commands are only shown between exchanges");
    m_phase = Phase::Exchange;
    hideCommands();
    say(heroineLines.at(static_cast<std::size_t>(heroineLine)));
}

void Bossbuttle::say(const std::string& line)
{
    pendingMessage = line;
    turntimer.setEnabled(true);
}

void Bossbuttle::hideCommands()
{
    for (CommandButton* command : {&Command1, &Command2, &Command3, &Command4})
        command->setVisible(false);
}

void Bossbuttle::showCommands()
{
    m_phase = Phase::Commands;
    for (CommandButton* command : {&Command1, &Command2, &Command3, &Command4})
        command->setVisible(true);
}

void Bossbuttle::blowToBoss(std::int16_t d)
{
    damageenemy.setNumber(d);
    damageenemy.setVisible(true);
    hyozidele.setEnabled(true);
    switch (boss::hitEnemy(battle, d)) {
    case BlowOutcome::BossBeaten:
        winBattle();
        return;
    case BlowOutcome::BossStands:
        eneturnwait.setEnabled(true);
        return;
    }
}

// --- The boss's turn ---------------------------------------------------------------------------------

void Bossbuttle::enemyTurn()
{
    const EnemyAction action = boss::enemyChoice(battle, draws());
    say(enemyLines.at(static_cast<std::size_t>(action)));
    eneturnwait2.setEnabled(true);
}

void Bossbuttle::flashEnemyAction()
{
    const auto action = static_cast<int>(battle.enemyAction);
    setBackColor(sozai().hailabel[action].backColor());
    eneturnwait3.setInterval(flashMs.at(static_cast<std::size_t>(action)));
    eneturnwait3.setEnabled(true);
}

void Bossbuttle::enemyStrikes()
{
    const boss::HeroineState heroine = boss::enemyAct(battle, draws());
    switch (battle.enemyAction) {
    case EnemyAction::Stance:
        break;
    case EnemyAction::NormalAttack:
        showEnemyHit();
        break;
    case EnemyAction::SpecialAttack:
        pow.setNumber(battle.specialPower);
        showEnemyHit();
        break;
    }
    switch (heroine) {
    case boss::HeroineState::KnockedOut:
        revive();
        return;
    case boss::HeroineState::Standing:
        eneturnwait5.setEnabled(true);
        return;
    }
}

// A miss shows its 0 too; hp may show 0 or less until the revival.
void Bossbuttle::showEnemyHit()
{
    damage.setNumber(battle.hitDamage);
    damage.setVisible(true);
    hyozidele2.setEnabled(true);
    hp.setNumber(battle.playerHp);
}

void Bossbuttle::endEnemyTurn()
{
    showCommands();
    boss::endEnemyTurn(battle);
}

void Bossbuttle::restoreBackColor()
{
    setBackColor(sozai().backColor());
}

// --- Finisher, revival and victory -------------------------------------------------------------------

void Bossbuttle::startFinisher()
{
    m_phase = Phase::Finisher;
    typezyunbi.setEnabled(true);
}

void Bossbuttle::showCutInFrame()
{
    typeimg.copyPicture(sozai().typera[cutInFrame]);
    ++cutInFrame;
    if (cutInFrame == cutInFrames)
        endCutIn();
}

void Bossbuttle::endCutIn()
{
    typehyozi.setEnabled(false);
    typedelewait.setEnabled(true);
}

void Bossbuttle::winBattle()
{
    m_phase = Phase::Won;
    clear();
    Image2.setVisible(false);
    cleartimer.setEnabled(true);
}

// Runs inside eneturnwait4's tick, which cannot tick again while the boxes are open: one knock-out,
// one revival. The clock keeps running meanwhile and may end the game under the boxes.
void Bossbuttle::revive()
{
    msgBox(reviveMessage);
    msgBox(bossAstonishedMessage);
    boss::revive(battle);
    pow.setNumber(battle.specialPower);
    hp.setNumber(battle.playerHp);
    eneturnwait5.setEnabled(true);
}

} // namespace rinne
