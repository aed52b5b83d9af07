#include "games/slotmashine/slotmashine.h"

#include "flow/game_clock.h"
#include "runtime/check.h"

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first.
//   countdown       1000 ms        the game clock; running out hands over to gameover
//   loadflg         2500 ms        one-shot: hides the title card and shows START
//   riletime(0..2)  34, 40, 46 ms  turns reel 0, 1, 2 on by one symbol; the reels drift against each other
//   stopvisi        400 / 1000 ms  one-shot: shows STOP; START sets 400, the slide 1000
//   suberitimera    700 ms         one-shot: the pause before the middle reel slides; enables suberitimerb
//   suberitimerb    40 ms          one slide step; after the fourth it disables itself and enables stopvisi
//   kokakuwait      700 ms         one-shot: enters the high-probability mode and shows START

namespace rinne {
namespace {
using namespace rt;
using slot::Announcement;
using slot::ControlMode;
using slot::SpinOutcome;

constexpr int reelCount = 3;
constexpr std::array<int, reelCount> reelIntervalsMs = {34, 40, 46};
constexpr std::array<int, reelCount> reelLeftPx = {104, 208, 312};
constexpr std::array<std::int16_t, reelCount> reelsAtLoad = {3, 5, 7};
constexpr int startToStopMs = 400;
constexpr int slideToStopMs = 1000;
constexpr int slideSteps = 4;
constexpr int highModeGames = 3;

constexpr BoxMessage assistMessage{.title = "お助けキャラ？", .text = "「私だって負けないわよ　ｂｙサエ」"};
constexpr BoxMessage teaseMessage{.title = "期待度アップ？", .text = "「いくよーーーー！ｂｙリンネ」"};
constexpr BoxMessage heroineClearMessage{.title = "ゲームクリア", .text = "「やったよっ、私やったよっ！！ｂｙリンネ」"};
constexpr BoxMessage assistClearMessage{.title = "ゲームクリア", .text = "「私の実力はこんなもんよ。ｂｙサエ」"};

const WindowDesign windowDesign{"すろっとましーん", 637, 478, Border::Fixed, {}};
const TimedGameDesign timing{.startSeconds = "1785", .clockAt = {432, 0, 496, 8, 528, 0, 584, 8}};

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
        label("Label5", pxRect(248, 56, 65, 25), "ゲーム").points(14.25).hidden(),
        image("Image3", pxRect(392, 392, 80, 80), "slotmashine_Image3").hidden(),
        // State held as captions: the targets of the reels and the control mode of the spin.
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

Slotmashine::Slotmashine(ScreenManager& manager)
    : TimedGame(manager, "slotmashine", windowDesign, makeLayout(), timing)
{
    loadflg.onTickOnce([this] {
        Image2.setVisible(false);
        showStart();
    });
    for (int k = 0; k < reelCount; ++k)
        riletime[k].onTick([this, k] { reelTick(k); });
    stopvisi.onTickOnce([this] { stop_b.setVisible(true); });
    suberitimera.onTickOnce([this] {
        suberitimerb.setEnabled(true);
        slideStepsLeft = slideSteps;
    });
    suberitimerb.onTick([this] { slideStep(); });
    kokakuwait.onTickOnce([this] { enterHighMode(); });
    start_b.onClick([this] { startClicked(); });
    stop_b.onClick([this] { stopClicked(); });
    Command1.onClick([this] { leaveWithClock("mesarea4"); });
}

void Slotmashine::formLoad()
{
    m_phase = Phase::TitleCard;
    for (int k = 0; k < reelCount; ++k) {
        reelSymbol[k] = reelsAtLoad[k];
        showSymbol(k);
    }
    highMode = 0;
    random().Randomize();
}

// --- The reels ---------------------------------------------------------------------------------------

void Slotmashine::showSymbol(int reel)
{
    const int symbol = reelSymbol[reel];
    RT_CHECK(symbol >= 1 && symbol <= slot::symbolCount, "a reel shows a symbol 1..7");
    rile[reel].copyPicture(sozai().slotmark[symbol - 1]);
}

void Slotmashine::reelTick(int reel)
{
    reelSymbol[reel] = static_cast<std::int16_t>(slot::nextSymbol(reelSymbol[reel]));
    showSymbol(reel);
}

void Slotmashine::startClicked()
{
    RT_CHECK(m_phase == Phase::Ready, "START is only shown between spins");
    m_phase = Phase::Spinning;
    for (int k = 0; k < reelCount; ++k)
        riletime[k].setEnabled(true);
    slideArmed = 0;
    spinDraw = random().draw(slot::spinDrawRange);
    applySpinPlan(slot::drawSpin(highMode != 0, spinDraw, [this](std::int32_t n) { return random().draw(n); }));
    stopCount = 0;
    start_b.setVisible(false);
    stopvisi.setInterval(startToStopMs);
    stopvisi.setEnabled(true);
}

void Slotmashine::stopClicked()
{
    RT_CHECK(m_phase == Phase::Spinning && stopCount < reelCount, "STOP is only shown while a reel turns");
    stopReel(stopCount);
    ++stopCount;
    stop_b.setVisible(false);
}

void Slotmashine::stopReel(int reel)
{
    riletime[reel].setEnabled(false);
    if (controlMode() != ControlMode::Free)
        forceReelToTarget(reel);
    if (reel == reelCount - 1)
        evaluateSpin();
    else if (reel == 1 && slideArmed == 1)
        startSlidePause();
    else
        stopvisi.setEnabled(true);
}

void Slotmashine::forceReelToTarget(int reel)
{
    reelSymbol[reel] = static_cast<std::int16_t>(target(reel));
    showSymbol(reel);
}

void Slotmashine::startSlidePause()
{
    m_phase = Phase::Sliding;
    suberitimera.setEnabled(true);
}

void Slotmashine::slideStep()
{
    reelSymbol[1] = static_cast<std::int16_t>(slot::nextSymbol(reelSymbol[1]));
    showSymbol(1);
    --slideStepsLeft;
    stopvisi.setInterval(slideToStopMs);
    if (slideStepsLeft == 0) {
        stopvisi.setEnabled(true);
        suberitimerb.setEnabled(false);
        m_phase = Phase::Spinning;
    }
}

// --- The draw and its announcements ------------------------------------------------------------------

void Slotmashine::applySpinPlan(const slot::SpinPlan& plan)
{
    setControlMode(plan.mode);
    if (plan.targets) {
        for (int k = 0; k < reelCount; ++k)
            seigyo[k].setNumber((*plan.targets)[k]);
    }
    if (plan.slideArmed)
        slideArmed = 1;
    switch (plan.announcement) {
    case Announcement::None:
        return;
    case Announcement::Tease:
        msgBox(teaseMessage);
        return;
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

void Slotmashine::evaluateSpin()
{
    switch (slot::evaluateSpin(shownSymbols(), controlMode())) {
    case SpinOutcome::HeroineClear:
        clearWith(heroineClearMessage);
        return;
    case SpinOutcome::AssistClear:
        clearWith(assistClearMessage);
        return;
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
    if (highGamesLeft > 0)
        --highGamesLeft;
    if (highGamesLeft == 0)
        endHighMode();
    else
        klast.setNumber(highGamesLeft);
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
    highGamesLeft = highModeGames;
    highMode = 1;
    klast.setNumber(highModeGames);
    setBackColor(sozai().kokakulabel.backColor());
    showStart();
    Image1.setVisible(true);
    klast.setVisible(true);
    Label5.setVisible(true);
}

void Slotmashine::endHighMode()
{
    setBackColor(sozai().backColor());
    highMode = 0;
    Image1.setVisible(false);
    Label5.setVisible(false);
    klast.setVisible(false);
}

void Slotmashine::showStart()
{
    m_phase = Phase::Ready;
    start_b.setVisible(true);
}

// The clock keeps running while the player reads the message; it stops once the box is closed.
void Slotmashine::clearWith(const BoxMessage& message)
{
    m_phase = Phase::Cleared;
    msgBox(message);
    clear();
    Image3.setVisible(true);
    Command1.setVisible(true);
}

// --- State held in captions --------------------------------------------------------------------------

ControlMode Slotmashine::controlMode()
{
    const double mode = Label2.number();
    RT_CHECK(mode == 0 || mode == 1 || mode == 2, "the control mode is 0, 1 or 2");
    return static_cast<ControlMode>(static_cast<int>(mode));
}

void Slotmashine::setControlMode(ControlMode mode)
{
    Label2.setNumber(static_cast<int>(mode));
}

int Slotmashine::target(int reel)
{
    const double value = seigyo[reel].number();
    RT_CHECK(value >= 1 && value <= slot::symbolCount && value == static_cast<int>(value), "a target is a symbol 1..7");
    return static_cast<int>(value);
}

slot::Triple Slotmashine::shownSymbols() const
{
    return {reelSymbol[0], reelSymbol[1], reelSymbol[2]};
}

} // namespace rinne
