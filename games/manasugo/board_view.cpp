/*
 * Binds the sugoroku board's controls by name once, at construction, and repaints them from
 * whichever sugoroku::Board each call is given. It keeps no board state of its own, so every
 * redraw reads the board afresh. Pictures and colours come from the "sozai" picture library
 * screen. drawStrip paints every square, while scrollStrip shifts the pictures already shown and
 * paints only the newly arrived last square.
 */
#include "games/manasugo/board_view.h"

namespace rinne {

BoardView::BoardView(rt::Screen& screen)
    : m_screen(screen),
      squares(screen.images("masupic", sugoroku::stripLength)), roadLines{&screen.line("Line1"), &screen.line("Line2"),
                                                                          &screen.line("Line3"), &screen.line("Line4"),
                                                                          &screen.line("Line5"), &screen.line("Line6")},
      piece(screen.image("Image1")), stepsLeft(screen.label("lasmove")), dobonCaption(screen.label("Label1")),
      squaresToDobonNumber(screen.label("Label2")), squaresToDobon(screen, manasugo::dobonCount),
      squaresUnit(screen.label("Label3"))
{
}

PictureLibrary& BoardView::library()
{
    // Looked up anew on every call rather than held in a member.
    return m_screen.other<PictureLibrary>("sozai");
}

void BoardView::drawStrip(const sugoroku::Board& board)
{
    for (int k = 0; k < sugoroku::stripLength; ++k)
        squares[k].copyPicture(library().parpane[board.kindAhead(k)]);
}

void BoardView::scrollStrip(const sugoroku::Board& board)
{
    // Runs left to right, so each square takes its neighbour's picture before that neighbour is
    // overwritten; run backwards, one picture would spread down the strip. With six squares,
    // squares 0 to 4 take 1 to 5.
    for (int k = 0; k + 1 < sugoroku::stripLength; ++k)
        squares[k].copyPicture(squares[k + 1]);
    const int last = sugoroku::stripLength - 1;
    // Only the newcomer at the far end is drawn from the board's kind, the one square the shift
    // could not supply.
    squares[last].copyPicture(library().parpane[board.kindAhead(last)]);
}

void BoardView::showStepsLeft(const sugoroku::Board& board)
{
    stepsLeft.setNumber(board.stepsLeft());
}

void BoardView::showSquaresToDobon(const sugoroku::Board& board)
{
    squaresToDobon.setCount(board.squaresToDobon());
}

void BoardView::setVisible(bool shown)
{
    for (rt::Image& square : squares)
        square.setVisible(shown);
    for (rt::Line* road : roadLines)
        road->setVisible(shown);
    piece.setVisible(shown);
    dobonCaption.setVisible(shown);
    squaresToDobonNumber.setVisible(shown);
    squaresUnit.setVisible(shown);
    stepsLeft.setVisible(shown);
}

void BoardView::hideDobonCounter()
{
    dobonCaption.setVisible(false);
    squaresToDobonNumber.setVisible(false);
    squaresUnit.setVisible(false);
}

void BoardView::tint(sugoroku::Tint tint)
{
    // Pink borrows its colour from the library's kokakulabel; LibraryDefault falls back to the
    // library screen's own back colour through tintDesigned.
    switch (tint) {
    case sugoroku::Tint::Pink: m_screen.setBackColor(library().kokakulabel.backColor()); return;
    case sugoroku::Tint::LibraryDefault: tintDesigned(); return;
    }
}

// The red of a lost board, while it is away.
void BoardView::tintLost()
{
    m_screen.setBackColor(library().lostBoardRed.backColor());
}

void BoardView::tintDesigned()
{
    m_screen.setBackColor(library().backColor());
}

} // namespace rinne
