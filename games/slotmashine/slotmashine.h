#pragma once
// The slot machine, where the first key is won: START sets three reels turning, three STOP presses
// stop them from left to right. The rules (what a START decides, what a stopped spin means) live in
// slot_rules.h and the machine's state in slot_machine.h; this screen turns clicks and ticks into calls
// of them and their results into pictures, captions and message boxes.
//
// A reel's picture is always taken from the picture library at the moment it is shown, because the
// assist event repaints symbol 5 in the library and every reel must follow from its next tick on.

#include "flow/timed_game.h"
#include "games/slotmashine/slot_machine.h"
#include "runtime/count_line.h"

namespace rinne {

class Slotmashine : public TimedGame {
public:
    explicit Slotmashine(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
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
    void turnReel(int reel);
    void showSymbol(int reel);
    void showDecision(const slot::SpinPlan& plan);
    void announce(slot::Announcement announcement);
    void replaceSymbolFive();
    void judgeSpin();
    void countHighGame();
    void drawChance();
    void scheduleHighMode();
    void enterHighMode();
    void endHighMode();
    void showStart();
    void showStopAfter(int delayMs);
    void clearWith(const rt::BoxMessage& message);

    const rt::ControlArray<rt::Image> rile = images("rile", slot::reelCount);
    rt::Image& highModeBanner = image("Image1");
    rt::Label& klast = label("klast"); // high-probability games left
    rt::Label& highGamesUnit = label("Label5");
    rt::CountLine highGamesLeft;
    rt::Image& keyPicture = image("Image3"); // key 1
    rt::Image& titleCard = image("Image2");
    // Hidden labels that show the spin's decision: the reels' targets and the control mode. Nothing
    // reads them back; they are kept because a recording may.
    const rt::ControlArray<rt::Label> seigyo = labels("seigyo", slot::reelCount);
    rt::Label& controlModeLabel = label("Label2");
    rt::CommandButton& startButton = button("start_b");
    rt::CommandButton& stopButton = button("stop_b");
    rt::CommandButton& continueButton = button("Command1");
    rt::Timer& loadflg = timer("loadflg");
    const rt::ControlArray<rt::Timer> riletime = timers("riletime", slot::reelCount);
    rt::Timer& stopvisi = timer("stopvisi");
    rt::Timer& suberitimera = timer("suberitimera");
    rt::Timer& suberitimerb = timer("suberitimerb");
    rt::Timer& kokakuwait = timer("kokakuwait");

    Phase m_phase = Phase::TitleCard;
    slot::SlotMachine m_machine;
};

} // namespace rinne
