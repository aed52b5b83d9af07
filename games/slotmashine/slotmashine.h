#pragma once
// The slot machine, where the first key is won: START sets three reels turning, three STOP presses
// stop them from left to right. The rules (what a START decides, what a stopped spin means) live in
// slot_rules.h; this screen turns clicks and ticks into calls of them and their results into pictures,
// captions and message boxes.
//
// A reel's picture is always taken from the picture library at the moment it is shown, because the
// assist event repaints symbol 5 in the library and every reel must follow from its next tick on.

#include "flow/timed_game.h"
#include "games/slotmashine/slot_rules.h"

#include <array>
#include <cstdint>

namespace rinne {

class Slotmashine : public TimedGame {
public:
    explicit Slotmashine(rt::ScreenManager& manager);
    void formLoad() override;

private:
    enum class Phase {
        TitleCard,      // the stage title covers the window
        Ready,          // START shown, reels still
        Spinning,       // reels turning, STOP shown or about to be
        Sliding,        // the middle reel's slide, between the second and third stop
        HighModeComing, // a black triple or a won chance: START waits for `kokakuwait`
        Cleared,        // the key is won; only the continue button is left
    };

    void startClicked();
    void stopClicked();
    void reelTick(int reel);
    void stopReel(int reel);
    void forceReelToTarget(int reel);
    void startSlidePause();
    void slideStep();
    void showSymbol(int reel);

    void applySpinPlan(const slot::SpinPlan& plan);
    void replaceSymbolFive();
    void evaluateSpin();
    void countHighGame();
    void drawChance();
    void scheduleHighMode();
    void enterHighMode();
    void endHighMode();
    void showStart();
    void clearWith(const rt::BoxMessage& message);

    slot::ControlMode controlMode();
    void setControlMode(slot::ControlMode mode);
    int target(int reel);
    slot::Triple shownSymbols() const;

    const rt::ControlArray<rt::Image> rile = images("rile", 3);
    rt::Image& Image1 = image("Image1"); // the 高確率 banner
    rt::Label& klast = label("klast");   // high-probability games left
    rt::Label& Label5 = label("Label5"); // "ゲーム"
    rt::Image& Image3 = image("Image3"); // key 1
    rt::Image& Image2 = image("Image2"); // the title card
    // State held as captions: the reels' targets and the spin's control mode.
    const rt::ControlArray<rt::Label> seigyo = labels("seigyo", 3);
    rt::Label& Label2 = label("Label2");
    rt::CommandButton& start_b = button("start_b");
    rt::CommandButton& stop_b = button("stop_b");
    rt::CommandButton& Command1 = button("Command1");
    rt::Timer& loadflg = timer("loadflg");
    const rt::ControlArray<rt::Timer> riletime = timers("riletime", 3);
    rt::Timer& stopvisi = timer("stopvisi");
    rt::Timer& suberitimera = timer("suberitimera");
    rt::Timer& suberitimerb = timer("suberitimerb");
    rt::Timer& kokakuwait = timer("kokakuwait");

    Phase m_phase = Phase::TitleCard;
    // Index 3 is never used.
    std::array<std::int16_t, 4> reelSymbol{};
    std::int16_t stopCount = 0;
    std::int16_t slideArmed = 0;
    std::int16_t slideStepsLeft = 0;
    std::int32_t spinDraw = 0;
    std::int16_t highMode = 0;
    std::int16_t highGamesLeft = 0;
};

} // namespace rinne
