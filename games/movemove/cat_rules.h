#pragma once
// The rules of the cat guessing, apart from its window. Ten cells hold cats and bombs. A turn deals a
// board with the bombs first, shuffles a copy of it into the turn's answer, and then flickers the
// displayed board through fresh shuffles of the starting board before it settles on the answer for
// one frame and is covered. The player marks one cell; a cat counts towards the streak, a bomb resets
// it. Six cats in a row win.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them; tests script that order draw by draw.

#include "runtime/draw.h"

#include <array>
#include <cstdint>

namespace rinne::cats {

constexpr int cellCount = 10;
constexpr std::int16_t fullQuota = 6;
constexpr std::int16_t slowdownsPerStreak = 2;
// A turn's flicker lasts fewestShuffleTicks plus a draw of 0..extraTicksDrawRange-1 ticks.
constexpr std::int16_t fewestShuffleTicks = 7;
constexpr std::int32_t extraTicksDrawRange = 20;

// The number is the picture library slot `tekiimage(n)` that shows the piece.
enum class Piece : std::int16_t { Cat = 0, Bomb = 1 };
using Cells = std::array<Piece, cellCount>;
using Draw = rt::Draw;

// The per-turn tables, for a quotaLeft of 1..6; the turns get harder as the streak grows.
int bombsPerTurn(int quotaLeft);
int tickIntervalMs(int quotaLeft);

// The bombs in the first cells, then the cats.
Cells startingCells(int quotaLeft);

// For each cell in order, swap it with a drawn cell (possibly itself). Not an unbiased shuffle: a
// piece is more likely to end in some cells than in others, and the game's odds are those of this
// exact order of draws and swaps.
void swapShuffle(Cells& cells, const Draw& draw);

// What a shuffle tick leaves on the board for the next tick, after the screen has drawn this one.
enum class ShuffleStep {
    Rearranged, // another random frame
    Settled,    // the answer
    Covered,    // the cells are hidden and the flicker is over
};

enum class StreakStep { NextTurn, Cleared };

// The game's state between events: the streak, the hotspot's uses and the current turn's boards.
class CatGuessing {
public:
    std::int16_t quotaLeft() const { return m_quotaLeft; }
    std::int16_t slowdownsLeft() const { return m_slowdownsLeft; }
    // How many frames the turn's flicker lasts, the cover included; the screen's timer counts them.
    int shuffleTicks() const { return m_shuffleTicks; }
    int chosenCell() const { return m_chosenCell; }
    const Cells& shownCells() const { return m_shownCells; }
    const Cells& finalCells() const { return m_finalCells; }

    // Deals the turn for the current quota: the starting board is shown, the answer is drawn, then
    // the number of ticks. The flicker's interval, tickIntervalMs(quotaLeft()), is the screen's to set.
    void startTurn(const Draw& draw);
    // The first rearrangement, made before the first frame is drawn.
    void shuffleShown(const Draw& draw);
    // Tick `tick` (0 .. shuffleTicks() - 1) of the flicker, after the screen has drawn shownCells():
    // prepares the next frame. The last three ticks draw nothing, so the answer stays up for two
    // frames before the cover.
    ShuffleStep shuffleTick(int tick, const Draw& draw);

    void markCell(int cell);
    Piece judgeChoice() const;

    // A cat: one fewer to go.
    StreakStep rightPick();
    // A bomb: the streak and the hotspot's uses start again.
    void bombRecovery();
    // A click on the slow-down hotspot. True when it doubles the flicker's interval; every click
    // spends a use, also those that come too late to do anything.
    bool useSlowdown();

private:
    std::int16_t m_quotaLeft = fullQuota;
    std::int16_t m_slowdownsLeft = slowdownsPerStreak;
    int m_shuffleTicks = 0;
    int m_chosenCell = 0;
    Cells m_shownCells{};
    Cells m_finalCells{};
};

} // namespace rinne::cats
