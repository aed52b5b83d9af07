#pragma once
// Plays the cat guessing the way a player does, on the simulation host: reads the cells by the library
// picture they show, waits for the "ここへ" buttons, marks and confirms. The draws of each turn are
// scripted before the event that deals it.

#include "app/screen_list.h"
#include "games/movemove/cat_rules.h"
#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace testing_support {

using Swaps = std::array<int, rinne::cats::cellCount>;

// The ten draws of one swapShuffle: the cell each cell in turn is swapped with.
inline std::vector<rt::ScriptedDraw> swapsWith(const Swaps& cells)
{
    std::vector<rt::ScriptedDraw> draws;
    for (int j : cells)
        draws.push_back({j, rinne::cats::cellCount});
    return draws;
}

// "BBBBBBBCCC": one letter per cell, the way the tests write boards.
inline std::string boardText(const rinne::cats::Cells& cells)
{
    std::string text;
    for (rinne::cats::Piece p : cells)
        text += p == rinne::cats::Piece::Cat ? 'C' : 'B';
    return text;
}

// Swapping each cell with itself leaves a board as it is: the answer is then the starting board, with
// the cats in the last cells, and cell 9 always holds one.
constexpr Swaps keepEveryCell = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int alwaysCat = 9;
constexpr int alwaysBomb = 0;

// The draws of one turn: the answer's shuffle, the number of ticks beyond the fewest, and every
// rearrangement of the flicker (the first one before the first frame, then one per tick but the last
// three). Unscripted rearrangements keep the board as dealt.
struct TurnScript {
    Swaps answer = keepEveryCell;
    int extraTicks = 0;
    std::vector<Swaps> frames = {};
};

class CatScreenDriver {
public:
    explicit CatScreenDriver(rt::Simulation& sim) : m_sim(sim) {}

    rt::Screen& game() { return m_sim.screen("movemove"); }
    bool shows(const char* control, int index = rt::notAnArray) { return game().find(control, index)->visible(); }

    void queueTurn(const TurnScript& turn = {})
    {
        m_sim.random().queueDraws(swapsWith(turn.answer));
        m_sim.random().queueDraws({{turn.extraTicks, rinne::cats::extraTicksDrawRange}});
        const int rearrangements = rinne::cats::fewestShuffleTicks + turn.extraTicks - 2;
        for (int k = 0; k < rearrangements; ++k)
            m_sim.random().queueDraws(swapsWith(
                k < static_cast<int>(turn.frames.size()) ? turn.frames[static_cast<std::size_t>(k)] : keepEveryCell));
    }

    // One letter per cell: C a cat, B a bomb, - a hidden cell. The pictures are those of the library
    // slots tekiimage(0) and (1), which the cells also show by design before the library is loaded.
    std::string board()
    {
        std::string text;
        for (int i = 0; i < rinne::cats::cellCount; ++i) {
            const rt::Image& cell = game().image("tekiimge", i);
            if (!cell.visible())
                text += '-';
            else if (cell.picture() == libraryPicture("tekiimage", 0))
                text += 'C';
            else if (cell.picture() == libraryPicture("tekiimage", 1))
                text += 'B';
            else
                text += '?';
        }
        return text;
    }
    // The cell whose marker slot shows the heroine, or -1; more than one is a failure.
    int markedCell()
    {
        int marked = -1;
        for (int i = 0; i < rinne::cats::cellCount; ++i) {
            if (game().image("Image1", i).picture() == libraryPicture("rinneimg")) {
                EXPECT_EQ(marked, -1) << "two markers";
                marked = i;
            }
        }
        return marked;
    }

    // Waits for the "ここへ" buttons as a player would; returns how long that took.
    std::int64_t waitForButtons()
    {
        const std::int64_t from = m_sim.now();
        for (int waited = 0; waited < 60'000 && !shows("idou", 0); ++waited)
            m_sim.advance(1);
        EXPECT_TRUE(shows("idou", 0)) << "no ここへ buttons by " << m_sim.now() << " ms";
        return m_sim.now() - from;
    }

    // Marks a cell and confirms it.
    void pick(int cell)
    {
        m_sim.click("movemove", "idou", cell);
        ASSERT_TRUE(shows("Command1")) << "ＯＫ after marking";
        m_sim.click("movemove", "Command1");
    }

    // From the load to the first choice, with the given first turn.
    void startGame(const TurnScript& first = {})
    {
        queueTurn(first);
        m_sim.advance(2500);
        waitForButtons();
    }

    // A cat picked and the next turn's buttons awaited.
    void winTurn(const TurnScript& next = {})
    {
        queueTurn(next);
        pick(alwaysCat);
        waitForButtons();
    }

private:
    rt::Simulation& m_sim;
};

} // namespace testing_support
