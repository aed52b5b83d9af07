#pragma once
// The key search without its window: the 36 boxes of one deal, what opening a box leads to, and the
// hidden board mode that decides how many bombs and keys the next deal holds.
//
// A deal shuffles the box order it was left with by the deal before (never from the identity again),
// then fills the first boxes of that order with bombs and the next ones with keys. A failed deal (a
// bomb, or the last of the twenty openings) draws the next board mode from the transition table.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them; tests script that order draw by draw.

#include "runtime/draw.h"

#include <array>
#include <cstdint>

namespace rinne::keysearch {

using Draw = rt::Draw;

constexpr int gridColumns = 6;
constexpr int boxCount = 36;
constexpr int opensPerDeal = 20;
constexpr int keysToFind = 2;
constexpr int modeCount = 5;
constexpr std::int32_t shuffleDrawRange = boxCount;
constexpr std::int32_t modeDrawRange = 128;

// The numbers are the picture library's `keypanel` slots that show each content.
enum class BoxContent { Empty = 0, Key = 1, Bomb = 2 };

// In board mode m the first modeBombs[m] boxes of the order get a bomb and the boxes from there up to
// modeFillEnd[m] a key: 4 bombs and 2 keys; 20 and 2; 2 and 2; in mode 3 the lone bomb turns into a
// key, so 2 keys and no bomb; 4 bombs and 30 keys.
constexpr std::array<int, modeCount> modeBombs = {4, 20, 2, 1, 4};
constexpr std::array<int, modeCount> modeFillEnd = {6, 22, 4, 2, 34};

// Cumulative thresholds out of 128, row m for a failure in mode m: the next mode is the first n with
// draw < modeTransition[m][n]. A threshold of 0 never matches, so that mode cannot follow.
constexpr std::array<std::array<std::int32_t, modeCount>, modeCount> modeTransition = {{
    {96, 112, 128, 0, 0},
    {32, 96, 0, 112, 128},
    {96, 112, 128, 0, 0},
    {32, 64, 0, 128, 0},
    {64, 128, 0, 0, 0},
}};

// The mode that follows `boardMode` for a draw 0..127.
int nextMode(int boardMode, std::int32_t modeDraw);

using BoxOrder = std::array<int, boxCount>;

// Each box b in turn swaps places with a box drawn from all 36 (not Fisher-Yates: the draw ranges
// over every position, so some orders come up more often than others).
void shuffleOrder(BoxOrder& order, const Draw& draw);

// The contents of a deal in `boardMode` over an already shuffled order.
std::array<BoxContent, boxCount> dealContents(int boardMode, const BoxOrder& order);

enum class OpenOutcome {
    Empty,     // nothing: open the next box
    Key,       // a key, and one more to find
    SecondKey, // the stage is cleared
    Failed,    // a bomb, or the last opening used: the deal is over and the next mode drawn
};

class KeySearchBoard {
public:
    // The order starts as the identity and the mode at 0; nothing can be opened before the first deal.
    KeySearchBoard();

    // A fresh deal in the current mode: the order reshuffled, every box closed, twenty openings.
    void setupBoard(const Draw& draw);

    bool canOpen(int box) const;
    // Only for a box that canOpen. The opening that uses the twentieth try never counts a key, and a
    // bomb found with it draws the next mode twice (the second draw stands).
    OpenOutcome openBox(int box, const Draw& draw);

    BoxContent boxContent(int box) const;
    bool boxOpened(int box) const;
    int opensLeft() const { return m_opensLeft; }
    int keysLeft() const { return m_keysLeft; }
    int boardMode() const { return m_boardMode; }
    const BoxOrder& boxOrder() const { return m_boxOrder; }

private:
    void failBoard(const Draw& draw);

    BoxOrder m_boxOrder{};
    std::array<BoxContent, boxCount> m_boxContent{};
    std::array<bool, boxCount> m_boxOpened{};
    int m_boardMode = 0;
    int m_opensLeft = 0;
    int m_keysLeft = keysToFind;
    bool m_dealOver = true; // failed or cleared, or not dealt yet
};

} // namespace rinne::keysearch
