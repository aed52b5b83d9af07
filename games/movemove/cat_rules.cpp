/*
 * Implements the cat-guessing rules. Two tables give a turn's bomb count and flicker interval by
 * quota left. startTurn deals the starting board and the answer, and shuffleTick moves the
 * displayed board towards the answer tick by tick. The streak methods count down the quota and the
 * slow-down uses between turns.
 */
#include "games/movemove/cat_rules.h"

#include "runtime/check.h"

#include <limits>
#include <utility>

namespace rinne::cats {
namespace {

struct TurnRow {
    int bombs;
    int tickIntervalMs;
};
// Indexed by quotaLeft - 1.
constexpr std::array<TurnRow, fullQuota> turnTable = {{
    {9, 40},
    {9, 75},
    {9, 100},
    {8, 75},
    {8, 100},
    {7, 150},
}};

const TurnRow& turnRow(int quotaLeft)
{
    RT_CHECK(quotaLeft >= 1 && quotaLeft <= fullQuota, "no turn for this quota");
    // quotaLeft 6, the first turn of a streak, reads the last row (7 bombs, 150 ms); quotaLeft 1
    // reads the first (9 bombs, 40 ms).
    return turnTable[static_cast<std::size_t>(quotaLeft - 1)];
}

} // namespace

int bombsPerTurn(int quotaLeft)
{
    return turnRow(quotaLeft).bombs;
}

int tickIntervalMs(int quotaLeft)
{
    return turnRow(quotaLeft).tickIntervalMs;
}

Cells startingCells(int quotaLeft)
{
    const int bombs = bombsPerTurn(quotaLeft);
    Cells cells{};
    for (int i = 0; i < cellCount; ++i)
        cells[static_cast<std::size_t>(i)] = i < bombs ? Piece::Bomb : Piece::Cat;
    return cells;
}

void swapShuffle(Cells& cells, const Draw& draw)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Exactly cellCount draws per shuffle, one per cell, in cell order.
        const std::int32_t j = draw(cellCount);
        RT_CHECK(j >= 0 && j < cellCount, "a drawn cell off the board");
        std::swap(cells[i], cells[static_cast<std::size_t>(j)]);
    }
}

void CatGuessing::startTurn(const Draw& draw)
{
    m_shownCells = startingCells(m_quotaLeft);
    // The answer is shuffled from a copy, so the shown board still starts as the unshuffled
    // starting board.
    m_finalCells = m_shownCells;
    swapShuffle(m_finalCells, draw);
    // The ten shuffle draws come first, then this one: 7..26 ticks.
    m_shuffleTicks = fewestShuffleTicks + draw(extraTicksDrawRange);
}

void CatGuessing::shuffleShown(const Draw& draw)
{
    swapShuffle(m_shownCells, draw);
}

ShuffleStep CatGuessing::shuffleTick(int tick, const Draw& draw)
{
    RT_CHECK(tick >= 0 && tick < m_shuffleTicks, "a shuffle tick after the cells were covered");
    // With 7 ticks: ticks 0..3 leave 6..3 and rearrange, ticks 4 and 5 leave 2 and 1 and set the
    // answer (the second time changes nothing), tick 6 leaves 0 and covers.
    const int ticksLeft = m_shuffleTicks - 1 - tick;
    if (ticksLeft >= 3) {
        swapShuffle(m_shownCells, draw);
        return ShuffleStep::Rearranged;
    }
    if (ticksLeft > 0) {
        m_shownCells = m_finalCells;
        return ShuffleStep::Settled;
    }
    return ShuffleStep::Covered;
}

void CatGuessing::markCell(int cell)
{
    RT_CHECK(cell >= 0 && cell < cellCount, "no such cell");
    m_chosenCell = cell;
}

Piece CatGuessing::judgeChoice() const
{
    // Reads the shown board, which equals the answer once a Settled tick has run.
    return m_shownCells[static_cast<std::size_t>(m_chosenCell)];
}

StreakStep CatGuessing::rightPick()
{
    RT_CHECK(m_quotaLeft > 0, "a pick after the clear");
    --m_quotaLeft;
    // From a quotaLeft of 1 the count reaches 0 and the streak is cleared.
    return m_quotaLeft <= 0 ? StreakStep::Cleared : StreakStep::NextTurn;
}

void CatGuessing::bombRecovery()
{
    m_slowdownsLeft = slowdownsPerStreak;
    m_quotaLeft = fullQuota;
}

bool CatGuessing::useSlowdown()
{
    // Starting from 2 uses, the first two clicks return true and later ones false while the count
    // goes on below 0.
    const bool doubles = m_slowdownsLeft > 0;
    // The count keeps going down with every click; it stops at the bottom of its 16 bits instead of
    // wrapping round to a large number of fresh uses.
    if (m_slowdownsLeft > std::numeric_limits<std::int16_t>::min())
        --m_slowdownsLeft;
    return doubles;
}

} // namespace rinne::cats
