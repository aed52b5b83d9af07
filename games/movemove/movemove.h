#pragma once
// The cat guessing, where the fourth key is won: each turn the ten cells flicker through random boards,
// settle on the turn's answer for one tick and are covered; the player marks a cell with the heroine
// and confirms with "ＯＫ". Six cats in a row win; a bomb starts the streak again. The rules (the deal,
// the shuffle, the streak, the hotspot's uses) live in cat_rules.h; this screen turns ticks and clicks
// into calls of them and their boards into pictures.

#include "flow/timed_game.h"
#include "games/movemove/cat_rules.h"

namespace rinne {

class Movemove : public TimedGame {
public:
    explicit Movemove(rt::ScreenManager& manager);
    void formLoad() override;

private:
    enum class Phase {
        TitleCard, // the stage title covers the window
        Shuffling, // a turn is dealt and flickers
        Covered,   // the cells are hidden; the buttons come with turnbtimer
        Choosing,  // the "ここへ" buttons are up, and "ＯＫ" once a cell is marked
        Judging,   // the answer is revealed: a cat's short wait, or the bomb and its recovery
        Cleared,   // the key is won; only the continue button is left
    };

    void startTurn();
    void shuffleTick();
    void markCell(int cell);
    void confirmChoice();
    void rightPick();
    void bombRecovery();
    void slowDown();
    void clearMarkers();
    cats::Draw draw();

    const rt::ControlArray<rt::Image> Image1 = images("Image1", cats::cellCount);     // marker slots
    const rt::ControlArray<rt::Image> tekiimge = images("tekiimge", cats::cellCount); // cat or bomb
    const rt::ControlArray<rt::Image> idou = images("idou", cats::cellCount);         // "ここへ"
    rt::Label& Label3 = label("Label3"); // quotaLeft
    rt::CommandButton& Command1 = button("Command1"); // "ＯＫ"
    rt::CommandButton& Command2 = button("Command2"); // on to mesarea6
    rt::Image& Image6 = image("Image6"); // the title card
    rt::Image& Image2 = image("Image2"); // the Bomb banner
    rt::Image& Image4 = image("Image4"); // the Win banner
    rt::Image& Image5 = image("Image5"); // key 4
    rt::Image& Image3 = image("Image3"); // the slow-down hotspot
    rt::Timer& loadflg = timer("loadflg");
    rt::Timer& turnatimer = timer("turnatimer");
    rt::Timer& turnctimer = timer("turnctimer");
    rt::Timer& turnbtimer = timer("turnbtimer");
    rt::Timer& rightwait = timer("rightwait");
    rt::Timer& bombtime = timer("bombtime");
    rt::Timer& bombhukki = timer("bombhukki");
    rt::Timer& cleartime = timer("cleartime");

    Phase m_phase = Phase::TitleCard;
    cats::CatGuessing m_game;
};

} // namespace rinne
