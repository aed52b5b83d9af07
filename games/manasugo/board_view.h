#pragma once
// The board as the window shows it: the strip of squares from the piece's own square on, the road
// between them, the piece, the two counters, and the board's tint. It only shows what the board holds.

#include "flow/picture_library.h"
#include "games/manasugo/manasugo_layout.h"
#include "games/manasugo/sugoroku_board.h"
#include "runtime/screen.h"

#include <array>

namespace rinne {

class BoardView {
public:
    explicit BoardView(rt::Screen& screen);

    // Every square of the strip drawn anew, as when the board comes back.
    void drawStrip(const sugoroku::Board& board);
    // After one step: the squares move one place towards the piece and a new one comes in at the end.
    void scrollStrip(const sugoroku::Board& board);
    void showStepsLeft(const sugoroku::Board& board);
    void showSquaresToDobon(const sugoroku::Board& board);

    // The whole board, both counters with it: a lost board is taken away and brought back whole.
    void setVisible(bool shown);
    // Once the key is won the dobon counter means nothing any more; the rest of the board stays.
    void hideDobonCounter();

    // The tint only varies the look of a board now and then; it has no effect on play.
    void tint(sugoroku::Tint tint);
    void tintLost();
    void tintDesigned();

private:
    PictureLibrary& library();

    rt::Screen& m_screen;
    const rt::ControlArray<rt::Image> squares;
    std::array<rt::Line*, 6> roadLines;
    rt::Image& piece;
    rt::Label& stepsLeft;
    rt::Label& dobonCaption; // "ドボンまで残り"
    rt::Label& squaresToDobonNumber;
    rt::CountLine squaresToDobon;
    rt::Label& squaresUnit; // "マス"
};

} // namespace rinne
