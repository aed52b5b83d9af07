/*
 * Keeps the nine-tile board's cells and its empty cell in step: slide moves a tile only after
 * canSlide allows it, then checks whether the board is solved, and a solved board refuses every
 * later slide.
 */
#include "games/ninepazzle/nine_board.h"

#include "runtime/check.h"

namespace rinne::ninepazzle {
namespace {
bool isCell(int cell)
{
    return cell >= 0 && cell < cellCount;
}
} // namespace

NineBoard::NineBoard()
{
    // Cell i gets tile 8 - i: cell 0 holds 8, cell 7 holds 1, and cell 8 holds 0, the empty cell,
    // matching where m_hole starts.
    for (int i = 0; i < cellCount; ++i)
        m_tiles[i] = lastCell - i;
}

int NineBoard::tileIn(int cell) const
{
    RT_CHECK(isCell(cell), "no such cell on the nine-tile board");
    return m_tiles[cell];
}

bool NineBoard::canSlide(int clickedIndex) const
{
    RT_CHECK(isCell(clickedIndex), "no such cell on the nine-tile board");
    const int moveOffset = m_hole - clickedIndex;
    const bool isNeighbour = moveOffset == -3 || moveOffset == -1 || moveOffset == 1 || moveOffset == 3;
    return !m_solved && isNeighbour;
}

Slide NineBoard::slide(int clickedIndex)
{
    RT_CHECK(canSlide(clickedIndex), "sliding a tile that cannot move");
    m_tiles[m_hole] = m_tiles[clickedIndex];
    m_tiles[clickedIndex] = emptyCell;
    m_hole = clickedIndex;
    return checkSolved();
}

// Tiles 1..8 in cells 0..7 leave the empty cell nowhere but in the last cell, so that cell needs no
// look.
Slide NineBoard::checkSolved()
{
    for (int j = 0; j < lastCell; ++j) {
        if (m_tiles[j] != j + 1)
            return Slide::Moved;
    }
    m_solved = true;
    return Slide::Solved;
}

} // namespace rinne::ninepazzle
