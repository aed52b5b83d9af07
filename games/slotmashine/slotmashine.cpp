#include "games/slotmashine/slotmashine.h"

#include "flow/game_clock.h"
#include "runtime/check.h"

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first.
//   countdown       1000 ms        the game clock; running out hands over to gameover
//   loadflg         2500 ms        one-shot: hides the title card and shows START
//   riletime(0..2)  34, 40, 46 ms  turns reel 0, 1, 2 on by one symbol until its STOP; the reels
//                                  drift against each other
//   stopvisi        400 / 1000 ms  one-shot: shows STOP; START sets 400, the slide 1000
//   suberitimera    700 ms         one-shot, enabled by the second STOP of a teased spin: the pause before
//                                  the middle reel slides; starts suberitimerb
//   suberitimerb    40 ms          four ticks, each moving the middle reel on by one; then enables stopvisi
//   kokakuwait      700 ms         one-shot: enters the high-probability mode and shows START

namespace rinne {
namespace {
using namespace rt;
using slot::Announcement;
using slot::ControlMode;
using slot::reelCount;
using slot::SpinOutcome;

constexpr std::array<int, reelCount> reelIntervalsMs = {34, 40, 46};
constexpr std::array<int, reelCount> reelLeftPx = {104, 208, 312};
constexpr int startToStopMs = 400;
constexpr int slideToStopMs = 1000;
constexpr int slideSteps = 4;

constexpr BoxMessage assistMessage{.title = "お助けキャラ？", .text = "「私だって負けないわよ　ｂｙサエ」"};
constexpr BoxMessage teaseMessage{.title = "期待度アップ？", .text = "「いくよーーーー！ｂｙリンネ」"};
constexpr BoxMessage heroineClearMessage{.title = "ゲームクリア", .text = "「やったよっ、私やったよっ！！ｂｙリンネ」"};
constexpr BoxMessage assistClearMessage{.title = "ゲームクリア", .text = "「私の実力はこんなもんよ。ｂｙサエ」"};

const WindowDesign windowDesign{"すろっとましーん", 637, 478, Border::Fixed, {}};
const TimedGameDesign timing{
    .startSeconds = "1785", .clockAt = {432, 0, 496, 8, 528, 0, 584, 8}, .clearTarget = "mesarea4"};

// Lucky Mode's spins left, one phrase: "3 ゲーム" ("3 spins left").
const rt::CountPhrase highGamesCount{"%1ゲーム", "", "klast", "Label5"};

Layout makeLayout()
{
    Layout layout;
    for (int k = 0; k < reelCount; ++k)
        layout.push_back(image("rile", pxRect(reelLeftPx[k], 120, 100, 100)).at(k));
    const Layout rest = {
        label("Label4", pxRect(8, 360, 481, 33), "赤い数字がそろう＝ゲームクリア").points(20.25),
        label("Label7", pxRect(8, 392, 481, 33), "黒い数字がそろう＝高確率モードへ").points(20.25),
        label("Label8", pxRect(8, 424, 481, 33), "ねね×３ るる×３＝高確率突入期待").points(20.25),
        image("Image1", pxRect(72, 40, 120, 50), "slotmashine_Image1").hidden(),
        label("klast", pxRect(192, 24, 49, 65), "3").points(48).hidden(),
        label("Label5", pxRect(248, 56, 65, 25), "ゲーム").points(14.25).hidden().widthTranslatedPx(121),
        image("Image3", pxRect(392, 392, 80, 80), "slotmashine_Image3").hidden(),
        // Hidden: the targets of the reels and the control mode of the spin, as decided at START.
        label("seigyo", pxRect(8, 24, 17, 17), "0").at(0).hidden(),
        label("seigyo", pxRect(32, 24, 17, 17), "0").at(1).hidden(),
        label("seigyo", pxRect(56, 24, 17, 17), "0").at(2).hidden(),
        label("Label2", pxRect(80, 24, 17, 17), "0").hidden(),
        button("start_b", pxRect(232, 272, 129, 57), "START!!").hidden(),
        button("stop_b", pxRect(232, 272, 129, 57), "STOP!!").hidden(),
        button("Command1", pxRect(488, 416, 145, 57), "１つ目の鍵ゲットっ！").hidden(),
        TimedGame::tickTimer(timing),
        timer("loadflg", 2500, true),
        timer("riletime", reelIntervalsMs[0], false).at(0),
        timer("riletime", reelIntervalsMs[1], false).at(1),
        timer("riletime", reelIntervalsMs[2], false).at(2),
        // Design value only: START and the slide always set 400 or 1000 before enabling it.
        timer("stopvisi", 300, false),
        timer("suberitimera", 700, false),
        timer("suberitimerb", 40, false),
        timer("kokakuwait", 700, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    const Layout clockLabels = TimedGame::clockLabels(timing);
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    // The title card lies over everything until loadflg takes it away.
    layout.push_back(image("Image2", pxRect(0, 0, 640, 480), "slotmashine_Image2"));
    return layout;
}

} // namespace

std::vector<std::string> Slotmashine::exits()
{
    return exitsOf(timing);
}

Slotmashine::Slotmashine(ScreenManager& manager)
    : TimedGame(manager, "slotmashine", windowDesign, makeLayout(), timing), highGamesLeft(*this, highGamesCount)
{
    loadflg.onTickOnce([this] {
        titleCard.setVisible(false);
        showStart();
    });
    for (int k = 0; k < reelCount; ++k)
        riletime[k].onTick([this, k] { turnReel(k); });
    stopvisi.onTickOnce([this] { stopButton.setVisible(true); });
    // The slide, started by the second STOP of a teased spin.
    suberitimera.onTickOnce([this] { suberitimerb.startTicks(slideSteps); });
    suberitimerb.onTicks([this](int) { turnReel(slot::middleReel); },
                         [this] {
                             m_phase = Phase::Spinning;
                             showStopAfter(slideToStopMs);
                         });
    kokakuwait.onTickOnce([this] { enterHighMode(); });
    startButton.onClick([this] { startClicked(); });
    stopButton.onClick([this] { stopClicked(); });
    continueButton.onClick([this] { leaveWithClock(); });
}

void Slotmashine::formLoad()
{
    m_phase = Phase::TitleCard;
    for (int k = 0; k < reelCount; ++k)
        showSymbol(k);
    random().Randomize();
}

// --- The reels ---------------------------------------------------------------------------------------

void Slotmashine::showSymbol(int reel)
{
    rile[reel].copyPicture(sozai().slotmark[m_machine.symbolOn(reel) - 1]);
}

void Slotmashine::turnReel(int reel)
{
    m_machine.turnReel(reel);
    showSymbol(reel);
}

void Slotmashine::startClicked()
{
    RT_CHECK(m_phase == Phase::Ready, "START is only shown between spins");
    m_phase = Phase::Spinning;
    for (int k = 0; k < reelCount; ++k)
        riletime[k].setEnabled(true);
    const slot::SpinPlan plan = m_machine.start([this](std::int32_t n) { return random().draw(n); });
    showDecision(plan);
    announce(plan.announcement);
    startButton.setVisible(false);
    showStopAfter(startToStopMs);
}

// The STOP button stays up until its reel is handled: the clear's box opens over it.
void Slotmashine::stopClicked()
{
    RT_CHECK(m_phase == Phase::Spinning && m_machine.reelsStopped() < reelCount,
             "STOP is only shown while a reel turns");
    const int reel = m_machine.stopNextReel();
    riletime[reel].setEnabled(false);
    if (m_machine.controlMode() != ControlMode::Free)
        showSymbol(reel);
    if (m_machine.reelsStopped() == reelCount) {
        judgeSpin();
    } else if (m_machine.slidesNow()) {
        m_phase = Phase::Sliding;
        suberitimera.setEnabled(true);
    } else {
        showStopAfter(startToStopMs);
    }
    stopButton.setVisible(false);
}

void Slotmashine::showStopAfter(int delayMs)
{
    stopvisi.setInterval(delayMs);
    stopvisi.setEnabled(true);
}

// --- The draw and its announcements ------------------------------------------------------------------

void Slotmashine::showDecision(const slot::SpinPlan& plan)
{
    controlModeLabel.setNumber(static_cast<int>(plan.mode));
    if (plan.targets) {
        for (int k = 0; k < reelCount; ++k)
            seigyo[k].setNumber((*plan.targets)[k]);
    }
}

void Slotmashine::announce(Announcement announcement)
{
    switch (announcement) {
    case Announcement::None: return;
    case Announcement::Tease: msgBox(teaseMessage); return;
    case Announcement::Assist:
        msgBox(assistMessage);
        replaceSymbolFive();
        return;
    }
}

// Every 5 turns red from the next tick on, and stays red until the library is unloaded with us.
void Slotmashine::replaceSymbolFive()
{
    PictureLibrary& library = sozai();
    library.slotmark[4].copyPicture(library.uwa);
}

// --- Judging, the high-probability mode and the clear ------------------------------------------------

void Slotmashine::judgeSpin()
{
    switch (m_machine.outcome()) {
    case SpinOutcome::HeroineClear: clearWith(heroineClearMessage); return;
    case SpinOutcome::AssistClear: clearWith(assistClearMessage); return;
    case SpinOutcome::BlackTriple:
        // A triple does not use up a high-probability game; it starts the mode afresh.
        scheduleHighMode();
        return;
    case SpinOutcome::GroupRow:
        countHighGame();
        drawChance();
        return;
    case SpinOutcome::Miss:
        countHighGame();
        showStart();
        return;
    }
}

void Slotmashine::countHighGame()
{
    m_machine.countHighGame();
    if (m_machine.isHighMode())
        highGamesLeft.setCount(m_machine.highGamesLeft());
    else
        endHighMode();
}

void Slotmashine::drawChance()
{
    if (slot::chanceWins(random().draw(slot::chanceDrawRange)))
        scheduleHighMode();
    else
        showStart();
}

void Slotmashine::scheduleHighMode()
{
    m_phase = Phase::HighModeComing;
    kokakuwait.setEnabled(true);
}

void Slotmashine::enterHighMode()
{
    m_machine.enterHighMode();
    highGamesLeft.setCount(m_machine.highGamesLeft());
    setBackColor(sozai().kokakulabel.backColor());
    showStart();
    highModeBanner.setVisible(true);
    klast.setVisible(true);
    highGamesUnit.setVisible(true);
}

// Also after a spin outside the mode, where it changes nothing.
void Slotmashine::endHighMode()
{
    setBackColor(sozai().backColor());
    highModeBanner.setVisible(false);
    highGamesUnit.setVisible(false);
    klast.setVisible(false);
}

void Slotmashine::showStart()
{
    m_phase = Phase::Ready;
    startButton.setVisible(true);
}

// The clock keeps running while the player reads the message; it stops once the box is closed.
void Slotmashine::clearWith(const BoxMessage& message)
{
    m_phase = Phase::Cleared;
    msgBox(message);
    clear();
    keyPicture.setVisible(true);
    continueButton.setVisible(true);
}

} // namespace rinne
