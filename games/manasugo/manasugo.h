#pragma once
// The sugoroku, where the third key is won: a chicken race along one lane. The piece stands on the left
// of a strip of six squares; each throw of the three dice walks it forward while the strip scrolls
// past, and the squares pay better the closer they lie to the dobon square that loses the board. At any
// stop the player may press Challenge instead, and wins the key with the chance printed on the square
// under the piece.
//
// The rules live in sugoroku_rules.h and the board's counters in sugoroku::Board; the screen owns the
// pieces that show them (the board, the dice, the walk, the rescue), turns clicks and ticks into calls
// of the board, and decides from its phase which click or tick may come.

#include "flow/timed_game.h"
#include "games/manasugo/board_view.h"
#include "games/manasugo/dice_view.h"
#include "games/manasugo/rescue_sequence.h"
#include "games/manasugo/strip_walk.h"
#include "games/manasugo/sugoroku_board.h"

namespace rinne {

class Manasugo : public TimedGame {
public:
    explicit Manasugo(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
    void formLoad() override;

private:
    enum class Phase {
        TitleCard, // the stage title covers the window
        Idle,      // Diceroll and Challenge shown
        Spinning,  // the dice turn
        Waiting,   // the dice have settled; the piece sets off soon
        Moving,    // one square every step
        BoardLost, // a failed Challenge or a dobon: the red pause before the board comes back
        Rescue,    // a premium throw saved the dobon: the rescue pictures, then the key
        KeyWon,    // the clock is stopped; only the continue button is left to come
    };

    void diceroll();
    void diceSettled();
    void startWalk();
    void walkStopped();
    void challengeClicked();
    void challengeFailed();
    void dobon();
    void loseBoard();
    void restoreBoard();
    void keyGot();

    void showButtons(bool shown);
    // Everything loseBoard takes away and restoreBoard brings back.
    void showBoard(bool shown);
    sugoroku::Draw draws();

    rt::CommandButton& dicerollButton = button("Command1");
    rt::CommandButton& challengeButton = button("Command2");
    rt::CommandButton& continueButton = button("Command3"); // 鍵ゲット
    rt::Label& spareScore = label("diceflg");
    rt::Label& rollScore = label("diceflg2");
    rt::Label& settledScore = label("diceflg3");
    rt::Label& challengeNumber = label("Label4");
    rt::Image& winBanner = image("Image2");
    rt::Image& titleCard = image("Image3");
    rt::Image& keyPicture = image("Image4"); // key 3
    rt::Timer& titleCardTimer = timer("loadflg");
    rt::Timer& challengeNumberTimer = timer("Timer1");
    rt::Timer& lostBoardPause = timer("hukkia");
    rt::Timer& cleartimer = timer("cleartimer");

    Phase m_phase = Phase::TitleCard;
    sugoroku::Board m_board;
    BoardView m_boardView{*this};
    DiceView m_dice{*this, [this] { diceSettled(); }, [this] { startWalk(); }};
    StripWalk m_walk{*this, m_board, m_boardView, [this] { walkStopped(); }, [this] { dobon(); }};
    RescueSequence m_rescue{*this, [this] { keyGot(); }};
};

} // namespace rinne
