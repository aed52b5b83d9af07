#pragma once
// The piece walking its throw: one square every `movetime` tick, the strip scrolling past it, until the
// throw is walked or the piece reaches the dobon square. The walk stops itself either way and says which.

#include "games/manasugo/board_view.h"
#include "games/manasugo/sugoroku_board.h"
#include "runtime/screen.h"

#include <functional>

namespace rinne {

class StripWalk {
public:
    StripWalk(rt::Screen& screen, sugoroku::Board& board, BoardView& view, std::function<void()> stopped,
              std::function<void()> dobon);

    void start();

private:
    void step();

    sugoroku::Board& m_board;
    BoardView& m_view;
    rt::Timer& movetime;
    std::function<void()> m_stopped;
    std::function<void()> m_dobon;
};

} // namespace rinne
