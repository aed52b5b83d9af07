#pragma once
// The first room: a nine-tile sliding puzzle from a fixed start position, with no clock and no way to
// fail. The board rules live in NineBoard; this screen turns clicks on the cells into slides and
// keeps the cells' pictures in step. Solving it fills the last cell with tile 9, shows the Win banner
// and a button that opens the door to mesarea3.

#include "games/ninepazzle/nine_board.h"
#include "runtime/screen.h"

#include <cstdint>

namespace rinne {

class Ninepazzle : public rt::Screen {
public:
    explicit Ninepazzle(rt::ScreenManager& manager);
    void formLoad() override;
    void formUnload() override;

private:
    void puzmoveClick(int clickedIndex);
    void moveTile(int clickedIndex);
    void startCompletion();
    void waitflgTick();

    ninepazzle::NineBoard board;
    std::int16_t clearTick = 0; // waitflg ticks since the completing move
};

} // namespace rinne
