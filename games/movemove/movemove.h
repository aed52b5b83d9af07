#pragma once
// The cat guessing, where the fourth key is won: each turn the ten cells flicker through random boards,
// settle on the turn's answer for one tick and are covered; the player marks a cell with the heroine
// and confirms with "ＯＫ". Six cats in a row win; a bomb starts the streak again. The rules (the deal,
// the shuffle, the streak, the hotspot's uses) live in cat_rules.h; this screen turns ticks and clicks
// into calls of them and their boards into pictures.

#include "flow/timed_game.h"
#include "games/movemove/cat_rules.h"
#include "runtime/count_line.h"

namespace rinne {

class Movemove : public TimedGame {
public:
    explicit Movemove(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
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
    void showFrame(int tick);
    void coverCells();
    void markCell(int cell);
    void confirmChoice();
    void rightPick();
    void bombRecovery();
    void slowDown();
    void clearMarkers();
    cats::Draw draw();

    const rt::ControlArray<rt::Image> markerSlots = images("Image1", cats::cellCount);
    const rt::ControlArray<rt::Image> cellPictures = images("tekiimge", cats::cellCount); // a cat or a bomb
    const rt::ControlArray<rt::Image> hereButtons = images("idou", cats::cellCount);      // "ここへ"
    rt::CountLine quotaLeft;
    rt::CommandButton& okButton = button("Command1");
    rt::CommandButton& continueButton = button("Command2"); // on to mesarea6
    rt::Image& titleCard = image("Image6");
    rt::Image& bombBanner = image("Image2");
    rt::Image& winBanner = image("Image4");
    rt::Image& keyPicture = image("Image5");
    rt::Image& slowDownHotspot = image("Image3");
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
