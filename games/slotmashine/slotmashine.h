#pragma once
// The slot machine, where the first key is won: START sets three reels turning, three STOP presses
// stop them from left to right. The rules (what a START decides, what a stopped spin means) live in
// slot_rules.h; this screen turns clicks and ticks into calls of them and their results into pictures,
// captions and message boxes.
//
// A reel's picture is always taken from the picture library at the moment it is shown, because the
// assist event repaints symbol 5 in the library and every reel must follow from its next tick on.

#include "games/slotmashine/slot_rules.h"
#include "runtime/screen.h"

#include <array>
#include <cstdint>

namespace rinne {

class Slotmashine : public rt::Screen {
public:
    explicit Slotmashine(rt::ScreenManager& manager);
    void formLoad() override;
    void formUnload() override;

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
    void clearWith(const char* title, const char* text);

    slot::ControlMode controlMode();
    void setControlMode(slot::ControlMode mode);
    int target(int reel);
    slot::Triple shownSymbols() const;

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
