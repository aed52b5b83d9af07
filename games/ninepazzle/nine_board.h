#pragma once
// The nine-tile board without its pictures: which tile lies in which cell, where the empty cell is,
// and whether the puzzle is complete. Cells are numbered 0..8 in reading order; tiles 1..8, and 0
// stands for the empty cell.
//
// A tile may slide when its cell number differs from the empty cell's by 3 (above or below) or by 1.
// The rule looks only at that difference, so cells 2 and 3, and cells 5 and 6, count as neighbours
// although they sit at opposite ends of two rows: a tile can slide from the end of one row to the
// start of the next and back. The shortcut belongs to the puzzle; a grid rule would lose it.

#include <array>

namespace rinne::ninepazzle {

constexpr int cellCount = 9;
constexpr int emptyCell = 0; // the "tile" number of the empty cell
// Where the empty cell starts and ends; tile 9 only ever appears there, as a picture, once solved.
constexpr int lastCell = cellCount - 1;

enum class Slide { Moved, Solved };

class NineBoard {
public:
    // The fixed start position: 8 7 6 / 5 4 3 / 2 1 and the empty cell in the bottom-right corner,
    // the example reversed. It is solvable (28 inversions on a board of odd width).
    NineBoard();

    int tileIn(int cell) const;
    int hole() const { return m_hole; }
    bool canSlide(int clickedIndex) const;
    // Slides the tile of the clicked cell into the empty cell; the clicked cell becomes the empty one.
    // Only for a cell that canSlide.
    Slide slide(int clickedIndex);

private:
    Slide checkSolved();

    std::array<int, cellCount> m_tiles{};
    int m_hole = lastCell;
    bool m_solved = false;
};

} // namespace rinne::ninepazzle
