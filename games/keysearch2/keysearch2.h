#pragma once
// The key search, where the second key is won: a 6 x 6 grid of closed boxes hides keys, bombs and
// empty boxes, and the player must find two keys within twenty openings. A bomb, or the last opening
// used, fails the deal: eight seconds off the clock, the grid revealed, and a new deal whose bombs and
// keys a hidden board mode decides. The rules (deals, openings, the mode) live in key_search_rules.h;
// this screen turns clicks and ticks into calls of them and their results into pictures and captions.

#include "flow/timed_game.h"
#include "games/keysearch2/key_search_rules.h"

namespace rinne {

class Keysearch2 : public TimedGame {
public:
    explicit Keysearch2(rt::ScreenManager& manager);
    static std::vector<std::string> exits();
    void formLoad() override;

private:
    enum class Phase {
        TitleCard,       // the stage title covers the grid
        Play,            // boxes can be opened
        FailureSequence, // the wait, the bomb burst and the revealed grid, until the next deal
        Cleared,         // the second key is found; only the continue button is left
    };

    void keyinboxClicked(int box);
    void openBox(int box);
    void setupBoard();
    void showContent(int box);
    void failBoard();
    void clearStage();
    keysearch::Draw draw();

    const rt::ControlArray<rt::Image> keyinbox = images("keyinbox", keysearch::boxCount);
    rt::Label& lastopen = label("lastopen"); // openings left
    rt::Label& lastkey = label("lastkey");   // keys still to find
    rt::Image& titleCard = image("Image4");
    rt::Image& bombBurst = image("Image1");
    rt::Image& winBanner = image("Image3");
    rt::Image& keyPicture = image("Image2"); // key 2
    rt::CommandButton& continueButton = button("Command1");
    rt::Timer& loadflg = timer("loadflg");
    rt::Timer& bombwaitflg = timer("bombwaitflg");
    rt::Timer& bombendflg = timer("bombendflg");
    rt::Timer& superopen = timer("superopen");
    rt::Timer& cleartimer = timer("cleartimer");

    Phase m_phase = Phase::TitleCard;
    keysearch::KeySearchBoard m_board;
    // The library's pictures of an empty box, a key and a bomb, to tell a screen reader what a box shows.
    std::array<rt::Picture, 3> m_contentPictures{};
};

} // namespace rinne
