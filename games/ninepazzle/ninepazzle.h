#pragma once
// The first room: a nine-tile sliding puzzle from a fixed start position, with no clock and no way to
// fail. The board rules live in NineBoard; this screen turns clicks on the cells into slides and
// keeps the cells' pictures in step. Solving it fills the last cell with tile 9, shows the Win banner
// and a button that opens the door to mesarea3.

#include "flow/library_screen.h"
#include "games/ninepazzle/nine_board.h"

#include <string>
#include <vector>

namespace rinne {

class Ninepazzle : public LibraryScreen {
public:
    explicit Ninepazzle(rt::ScreenManager& manager);
    // The door leads on to the story; with no clock, there is no other way out.
    static std::vector<std::string> exits() { return {nextScreen}; }
    void formLoad() override;

private:
    static constexpr const char* nextScreen = "mesarea3";
    void puzmoveClick(int clickedIndex);
    void moveTile(int clickedIndex);
    void startCompletion();
    void showNinthTile();
    void showWinBanner();

    const rt::ControlArray<rt::Image> puzmove = images("puzmove", ninepazzle::cellCount);
    rt::Image& emptyPicture = image("Image2"); // holds no picture: copying it empties a cell
    rt::Image& winBanner = image("mark");
    rt::Image& titleCard = image("Image3");
    rt::CommandButton& doorButton = button("Command1");
    rt::Timer& titleCardTimer = timer("Timer1");
    rt::Timer& waitflg = timer("waitflg");

    ninepazzle::NineBoard board;
};

} // namespace rinne
