#pragma once
// The sugoroku, where the third key is won: a chicken race along one lane. The piece stands on the left
// of a strip of six squares; each throw of the three dice walks it forward while the strip scrolls
// past, and the squares pay better the closer they lie to the dobon square that loses the board. At any
// stop the player may press Challenge instead, and wins the key with the chance printed on the square
// under the piece. The rules (board, dice, scores, what a throw draws) live in sugoroku_rules.h; this
// screen turns clicks and ticks into calls of them and their results into pictures, captions and boxes.
//
// The counters the player sees are label captions: `lasmove` (moves left of the throw) and `Label2`
// (squares left to the dobon square); the hidden `diceflg*` labels hold the scores of the throw and
// `Label4` the challenge number that `Timer1` keeps redrawing.

#include "flow/timed_game.h"
#include "games/manasugo/sugoroku_rules.h"

#include <array>
#include <cstdint>

namespace rinne {

class Manasugo : public TimedGame {
public:
    explicit Manasugo(rt::ScreenManager& manager);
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
    void challengeClicked();
    void spinFrame();
    void settleDice();
    void step();
    void stopMoving();
    void challengeFailed();
    void dobon();
    void loseBoard();
    void restoreBoard();
    void keyGot();
    void boardTint();

    void showDie(int die, int face);
    void showButtons(bool shown);
    // Everything loseBoard takes away and restoreBoard brings back.
    void showBoard(bool shown);
    sugoroku::Draw draws();

    const rt::ControlArray<rt::Image> masupic = images("masupic", sugoroku::stripLength);
    rt::Line& Line1 = line("Line1");
    rt::Line& Line2 = line("Line2");
    rt::Line& Line3 = line("Line3");
    rt::Line& Line4 = line("Line4");
    rt::Line& Line5 = line("Line5");
    rt::Line& Line6 = line("Line6");
    rt::Image& Image1 = image("Image1"); // the piece
    const rt::ControlArray<rt::Image> dice = images("dice", sugoroku::dieCount);
    rt::CommandButton& Command1 = button("Command1"); // Diceroll
    rt::CommandButton& Command2 = button("Command2"); // Challenge
    rt::CommandButton& Command3 = button("Command3"); // 鍵ゲット
    rt::Label& lasmove = label("lasmove");
    rt::Label& Label1 = label("Label1"); // "ドボンまで残り"
    rt::Label& Label2 = label("Label2"); // squares left to the dobon square
    rt::Label& Label3 = label("Label3"); // "マス"
    rt::Label& diceflg = label("diceflg");   // score of the spare roll
    rt::Label& diceflg2 = label("diceflg2"); // score of the main roll
    rt::Label& diceflg3 = label("diceflg3"); // score of the faces the dice settle on
    rt::Label& Label4 = label("Label4");     // the challenge number
    rt::Image& Image2 = image("Image2");     // the win banner
    rt::Image& Image3 = image("Image3");     // the title card
    rt::Image& Image4 = image("Image4");     // key 3
    rt::Image& Image5 = image("Image5");     // rescue picture 1
    rt::Image& Image6 = image("Image6");     // rescue picture 2
    rt::Timer& loadflg = timer("loadflg");
    rt::Timer& kaitensai = timer("kaitensai");
    rt::Timer& movewait = timer("movewait");
    rt::Timer& movetime = timer("movetime");
    rt::Timer& Timer1 = timer("Timer1");
    rt::Timer& hukkia = timer("hukkia");
    rt::Timer& cleartimer = timer("cleartimer");
    rt::Timer& puremia = timer("puremia");
    rt::Timer& puremia2 = timer("puremia2");
    rt::Timer& puremia3 = timer("puremia3");
    rt::Timer& puremia4 = timer("puremia4");

    Phase m_phase = Phase::TitleCard;
    std::int16_t piecePos = 0;
    std::int16_t spinTicks = 0;
    std::int16_t dobonLock = 0;
    sugoroku::PremiumLevel premiumLevel = sugoroku::PremiumLevel::None;
    sugoroku::Faces finalFaces{};
};

} // namespace rinne
