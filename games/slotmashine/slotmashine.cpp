#include "games/slotmashine/slotmashine.h"

#include "flow/game_clock.h"
#include "runtime/check.h"

// Timers: interval, and what a tick does.
//   countdown       1000 ms        the game clock; running out hands over to gameover
//   loadflg         2500 ms        hides the title card and shows START (one-shot)
//   riletime(0..2)  34, 40, 46 ms  turns reel 0, 1, 2 on by one symbol; the reels drift against each other
//   stopvisi        400 / 1000 ms  shows STOP (one-shot); START sets 400, the slide 1000
//   suberitimera    700 ms         the pause before the middle reel slides; enables suberitimerb (one-shot)
//   suberitimerb    40 ms          one slide step; after the fourth it disables itself and enables stopvisi
//   kokakuwait      700 ms         enters the high-probability mode and shows START (one-shot)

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

struct Message {
    const char* title;
    const char* text;
};
constexpr Message assistMessage{"お助けキャラ？", "「私だって負けないわよ　ｂｙサエ」"};
constexpr Message teaseMessage{"期待度アップ？", "「いくよーーーー！ｂｙリンネ」"};
constexpr Message heroineClearMessage{"ゲームクリア", "「やったよっ、私やったよっ！！ｂｙリンネ」"};
constexpr Message assistClearMessage{"ゲームクリア", "「私の実力はこんなもんよ。ｂｙサエ」"};

const WindowDesign windowDesign{"すろっとましーん", 637, 478, Border::Fixed, {}};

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
        timer("countdown", 1000, true),
        timer("loadflg", 2500, true),
        timer("riletime", reelIntervalsMs[0], false).at(0),
        timer("riletime", reelIntervalsMs[1], false).at(1),
        timer("riletime", reelIntervalsMs[2], false).at(2),
        timer("stopvisi", 300, false),
        timer("suberitimera", 700, false),
        timer("suberitimerb", 40, false),
        timer("kokakuwait", 700, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    const Layout clockLabels = clock::timedGameLabels({432, 0, 496, 8, 528, 0, 584, 8}, "1785");
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    // The title card lies over everything until loadflg takes it away.
    layout.push_back(image("Image2", pxRect(0, 0, 640, 480), "slotmashine_Image2"));
    return layout;
}

} // namespace

Slotmashine::Slotmashine(ScreenManager& manager) : Screen(manager, "slotmashine", windowDesign, makeLayout())
{
    timer("countdown").onTick([this] { clock::countdownTick(*this, "gameover"); });
    timer("loadflg").onTick([this] {
        image("Image2").setVisible(false);
        showStart();
        timer("loadflg").setEnabled(false);
    });
    for (int k = 0; k < reelCount; ++k)
        timer("riletime", k).onTick([this, k] { reelTick(k); });
    timer("stopvisi").onTick([this] {
        button("stop_b").setVisible(true);
        timer("stopvisi").setEnabled(false);
    });
    timer("suberitimera").onTick([this] {
        timer("suberitimerb").setEnabled(true);
        slideStepsLeft = slideSteps;
        timer("suberitimera").setEnabled(false);
    });
    timer("suberitimerb").onTick([this] { slideStep(); });
    timer("kokakuwait").onTick([this] { enterHighMode(); });
    button("start_b").onClick([this] { startClicked(); });
    button("stop_b").onClick([this] { stopClicked(); });
    button("Command1").onClick([this] { handOver("mesarea4", [this](Screen& next) { clock::copyClock(*this, next); }); });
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

void Slotmashine::formUnload()
{
    unloadOther("sozai");
}

// --- The reels ---------------------------------------------------------------------------------------

void Slotmashine::showSymbol(int reel)
{
    const int symbol = reelSymbol[reel];
    RT_CHECK(symbol >= 1 && symbol <= slot::symbolCount, "a reel shows a symbol 1..7");
    image("rile", reel).copyPicture(other("sozai").image("slotmark", symbol - 1));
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
        timer("riletime", k).setEnabled(true);
    slideArmed = 0;
    spinDraw = random().draw(slot::spinDrawRange);
    applySpinPlan(slot::drawSpin(highMode != 0, spinDraw, [this](std::int32_t n) { return random().draw(n); }));
    stopCount = 0;
    button("start_b").setVisible(false);
    timer("stopvisi").setInterval(startToStopMs);
    timer("stopvisi").setEnabled(true);
}

void Slotmashine::stopClicked()
{
    RT_CHECK(m_phase == Phase::Spinning && stopCount < reelCount, "STOP is only shown while a reel turns");
    stopReel(stopCount);
    ++stopCount;
    button("stop_b").setVisible(false);
}

void Slotmashine::stopReel(int reel)
{
    timer("riletime", reel).setEnabled(false);
    if (controlMode() != ControlMode::Free)
        forceReelToTarget(reel);
    if (reel == reelCount - 1)
        evaluateSpin();
    else if (reel == 1 && slideArmed == 1)
        startSlidePause();
    else
        timer("stopvisi").setEnabled(true);
}

void Slotmashine::forceReelToTarget(int reel)
{
    reelSymbol[reel] = static_cast<std::int16_t>(target(reel));
    showSymbol(reel);
}

void Slotmashine::startSlidePause()
{
    m_phase = Phase::Sliding;
    timer("suberitimera").setEnabled(true);
}

void Slotmashine::slideStep()
{
    reelSymbol[1] = static_cast<std::int16_t>(slot::nextSymbol(reelSymbol[1]));
    showSymbol(1);
    --slideStepsLeft;
    timer("stopvisi").setInterval(slideToStopMs);
    if (slideStepsLeft == 0) {
        timer("stopvisi").setEnabled(true);
        timer("suberitimerb").setEnabled(false);
        m_phase = Phase::Spinning;
    }
}

// --- The draw and its announcements ------------------------------------------------------------------

void Slotmashine::applySpinPlan(const slot::SpinPlan& plan)
{
    setControlMode(plan.mode);
    if (plan.targets) {
        for (int k = 0; k < reelCount; ++k)
            label("seigyo", k).setNumber((*plan.targets)[k]);
    }
    if (plan.slideArmed)
        slideArmed = 1;
    switch (plan.announcement) {
    case Announcement::None:
        return;
    case Announcement::Tease:
        msgBox(teaseMessage.text, teaseMessage.title);
        return;
    case Announcement::Assist:
        msgBox(assistMessage.text, assistMessage.title);
        replaceSymbolFive();
        return;
    }
}

// Every 5 turns red from the next tick on, and stays red until the library is unloaded with us.
void Slotmashine::replaceSymbolFive()
{
    Screen& library = other("sozai");
    library.image("slotmark", 4).copyPicture(library.image("uwa"));
}

// --- Judging, the high-probability mode and the clear ------------------------------------------------

void Slotmashine::evaluateSpin()
{
    switch (slot::evaluateSpin(shownSymbols(), controlMode())) {
    case SpinOutcome::HeroineClear:
        clearWith(heroineClearMessage.title, heroineClearMessage.text);
        return;
    case SpinOutcome::AssistClear:
        clearWith(assistClearMessage.title, assistClearMessage.text);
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
        label("klast").setNumber(highGamesLeft);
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
    timer("kokakuwait").setEnabled(true);
}

void Slotmashine::enterHighMode()
{
    highGamesLeft = highModeGames;
    highMode = 1;
    label("klast").setNumber(highModeGames);
    setBackColor(other("sozai").label("kokakulabel").backColor());
    showStart();
    image("Image1").setVisible(true);
    label("klast").setVisible(true);
    label("Label5").setVisible(true);
    timer("kokakuwait").setEnabled(false);
}

void Slotmashine::endHighMode()
{
    setBackColor(other("sozai").backColor());
    highMode = 0;
    image("Image1").setVisible(false);
    label("Label5").setVisible(false);
    label("klast").setVisible(false);
}

void Slotmashine::showStart()
{
    m_phase = Phase::Ready;
    button("start_b").setVisible(true);
}

// The clock keeps running while the player reads the message; it stops once the box is closed.
void Slotmashine::clearWith(const char* title, const char* text)
{
    m_phase = Phase::Cleared;
    msgBox(text, title);
    timer("countdown").setEnabled(false);
    image("Image3").setVisible(true);
    button("Command1").setVisible(true);
}

// --- State held in captions --------------------------------------------------------------------------

ControlMode Slotmashine::controlMode()
{
    const double mode = label("Label2").number();
    RT_CHECK(mode == 0 || mode == 1 || mode == 2, "the control mode is 0, 1 or 2");
    return static_cast<ControlMode>(static_cast<int>(mode));
}

void Slotmashine::setControlMode(ControlMode mode)
{
    label("Label2").setNumber(static_cast<int>(mode));
}

int Slotmashine::target(int reel)
{
    const double value = label("seigyo", reel).number();
    RT_CHECK(value >= 1 && value <= slot::symbolCount && value == static_cast<int>(value), "a target is a symbol 1..7");
    return static_cast<int>(value);
}

slot::Triple Slotmashine::shownSymbols() const
{
    return {reelSymbol[0], reelSymbol[1], reelSymbol[2]};
}

} // namespace rinne
