#pragma once
// The addition fight, the way to the boss: the heroine crosses a bridge of 43 squares, each bearing a
// digit, by pressing the last digit of the running sum at every step. The rules live in bridge_rules.h;
// this screen turns key and square clicks into calls of them and their results into pictures.

#include "flow/timed_game.h"
#include "games/purasufight/bridge_rules.h"

namespace rinne {

class Purasufight : public TimedGame {
public:
    explicit Purasufight(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
    void formLoad() override;

private:
    enum class Phase {
        KeysComing, // a bridge was just built; sowaitflg brings the keys (at load, behind the title card)
        Answering,  // the keys are shown
        Falling,    // a wrong key broke a square under her; wrongwait takes her back to the start
        Crossed,    // the goal is reached, the clock stopped; movewait leads on
    };

    void buildBridge();
    void digitKeyClicked(int digit);
    void rightStep(const purasufight::Step& step);
    void wrongStep(const purasufight::Step& step);
    void ladderShortcut(int square);
    void moveHeroine(const purasufight::Step& step);
    void fallBack();
    void reachGoal();
    void setKeysVisible(bool visible);

    const rt::ControlArray<rt::Image> squares = images("masuimg", purasufight::squareCount);
    // Where the heroine stands on each square: half on the square above hers.
    const rt::ControlArray<rt::Image> heroinePlaces = images("popimg", purasufight::squareCount);
    rt::Image& heroineAtStart = image("Image1");
    rt::Image& titleCard = image("Image3");
    const rt::ControlArray<rt::CommandButton> digitKeys = buttons("numbutton", 10);
    rt::Timer& loadtime = timer("loadtime");
    rt::Timer& sowaitflg = timer("sowaitflg");
    rt::Timer& wrongwait = timer("wrongwait");
    rt::Timer& movewait = timer("movewait");

    Phase m_phase = Phase::KeysComing;
    purasufight::Bridge m_bridge;
    rt::Picture m_passedPicture = nullptr; // the library's mark of a square passed, once one is
};

} // namespace rinne
