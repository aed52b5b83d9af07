#include "games/bossbuttle/bossbuttle.h"

#include "runtime/check.h"

// Timers: interval, what a tick does, and the piece that binds it. Every one is a one-shot but countdown
// and typehyozi. Rows are declared in this order, which decides which of two ticks due in the same
// millisecond runs first.
//   countdown     1000 ms  the game clock; running out hands over to gameover2             TimedGame
//   turntimer      400 ms  shows the pending line; enables mesdeletimer                   MessageLine
//   mesdeletimer  1500 ms  wipes the line                                                 MessageLine
//   tametimer     3000 ms  the charge; starts the boss's turn                             HeroineMoves
//   kogeki        3000 ms  the normal attack's blow                                       HeroineMoves
//   tokusyu       3000 ms  the window's colour back, the special attack's blow, the power HeroineMoves
//   hyozidele     1500 ms  hides damageenemy                                              DamagePopup
//   hyozidele2    1500 ms  hides damage                                                   DamagePopup
//   eneturnwait   2000 ms  the boss chooses and says its action; enables eneturnwait2     BossTurn
//   eneturnwait2  1000 ms  the flash; sets eneturnwait3 to its length and enables it      BossTurn
//   eneturnwait3  2000 / 1000 / 3000 ms  the window's colour back; enables eneturnwait4   BossTurn
//   eneturnwait4  1000 ms  the boss's action, perhaps the revival; enables eneturnwait5   BossTurn
//   eneturnwait5  2000 ms  the commands return and the guard drops                        BossTurn
//   loadtime      2500 ms  hides the title card and shows the commands                    this screen
//   typezyunbi    4000 ms  stops the clock, shows the empty cut-in; starts typehyozi      FinisherCutIn
//   typehyozi      600 ms  twelve ticks, the next frame each; then enables typedelewait   FinisherCutIn
//   typedelewait  2000 ms  hides the cut-in and strikes 9999                              FinisherCutIn
//   cleartimer    1000 ms  the Win banner and the way to the epilogue                     this screen
// A blow to the boss (kogeki, tokusyu, typedelewait) either starts eneturnwait or wins the battle.

namespace rinne {
namespace {
using namespace rt;
using boss::BlowOutcome;
using boss::GuardOutcome;

constexpr Rgb damageRed{192, 0, 0};

const WindowDesign windowDesign{"ボスを倒せ！！", 634, 478, Border::Sizable, {}};
const TimedGameDesign timing{.startSeconds = "335",
                             .clockAt = {352, 0, 416, 8, 456, 0, 520, 8},
                             .clearTarget = "mesareaepi1",
                             .carry = ClockCarry::Nothing,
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

std::vector<std::string> Bossbuttle::exits()
{
    return exitsOf(timing);
}

Bossbuttle::Bossbuttle(ScreenManager& manager)
    : TimedGame(manager, "bossbuttle", windowDesign, makeLayout(), timing),
      m_line(label("message"), timer("turntimer"), timer("mesdeletimer")),
      m_scene{
          .window = *this,
          .state = m_battle,
          .draw = [this](std::int32_t n) { return random().draw(n); },
          .library = [this]() -> PictureLibrary& { return sozai(); },
          .hp = label("hp"),
          .pow = label("pow"),
          .line = m_line,
      },
      m_blowPopup(label("damageenemy"), timer("hyozidele")), m_hitPopup(label("damage"), timer("hyozidele2")),
      m_bossTurn(m_scene,
                 {timer("eneturnwait"), timer("eneturnwait2"), timer("eneturnwait3"), timer("eneturnwait4"),
                  timer("eneturnwait5")},
                 m_hitPopup, [this] { showCommands(); }),
      m_heroine(
          m_scene, {timer("tametimer"), timer("kogeki"), timer("tokusyu")},
          [this](std::int16_t damage) { blowToBoss(damage); }, [this] { m_bossTurn.start(); }),
      m_finisher(image("typeimg"), {timer("typezyunbi"), timer("typehyozi"), timer("typedelewait")},
                 {.library = m_scene.library,
                  .stopClock = [this] { stopClock(); },
                  .strike =
                      [this] {
                          m_battle.hitDamage = boss::finisherDamage;
                          blowToBoss(boss::finisherDamage);
                      }})
{
    chargeButton.onClick([this] {
        beginExchange();
        m_heroine.charge();
    });
    attackButton.onClick([this] {
        beginExchange();
        m_heroine.attack();
    });
    guardButton.onClick([this] { guardClicked(); });
    specialButton.onClick([this] {
        beginExchange();
        m_heroine.special();
    });
    epilogueButton.onClick([this] {
        RT_CHECK(m_phase == Phase::Won, "the way to the epilogue opens only after the victory");
        leaveWithClock();
    });

    titleCardTimer.onTickOnce([this] {
        titleCard.setVisible(false);
        showCommands();
    });
    declareWinReveal(winBannerTimer, {&winBanner, &epilogueButton});
}

void Bossbuttle::formLoad()
{
    m_phase = Phase::TitleCard;
    random().Randomize();
    m_battle = boss::BattleState{};
    m_battle.enemyLife = boss::drawEnemyLife(m_scene.draw);
    m_line.reset();
}

void Bossbuttle::beginExchange()
{
    RT_CHECK(m_phase == Phase::Commands, "the commands are only shown between exchanges");
    m_phase = Phase::Exchange;
    for (CommandButton* command : {&chargeButton, &attackButton, &guardButton, &specialButton})
        command->setVisible(false);
}

void Bossbuttle::guardClicked()
{
    beginExchange();
    switch (m_heroine.guard()) {
    case GuardOutcome::BossTurn: m_bossTurn.start(); return;
    case GuardOutcome::Finisher:
        m_phase = Phase::Finisher;
        m_finisher.start();
        return;
    }
}

void Bossbuttle::showCommands()
{
    m_phase = Phase::Commands;
    for (CommandButton* command : {&chargeButton, &attackButton, &guardButton, &specialButton})
        command->setVisible(true);
}

void Bossbuttle::blowToBoss(std::int16_t damage)
{
    m_blowPopup.show(damage);
    switch (boss::hitEnemy(m_battle, damage)) {
    case BlowOutcome::BossBeaten: winBattle(); return;
    case BlowOutcome::BossStands: m_bossTurn.start(); return;
    }
}

void Bossbuttle::winBattle()
{
    m_phase = Phase::Won;
    clear();
    bossPortrait.setVisible(false);
    startWinReveal();
}

} // namespace rinne
