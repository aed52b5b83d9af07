#pragma once
// The shortest way from the start position to the solved board, found by a breadth-first search over
// the game's own move rule, so that a test can play a real solve as clicks.

#include "games/ninepazzle/nine_board.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace testing_support {

using rinne::ninepazzle::NineBoard;

inline std::uint32_t positionKey(const NineBoard& board)
{
    std::uint32_t key = 0;
    for (int cell = 0; cell < rinne::ninepazzle::cellCount; ++cell)
        key = key * 9 + static_cast<std::uint32_t>(board.tileIn(cell));
    return key;
}

// The cells to click, in order. Empty if the search finds no way (the start position is solvable, so
// that would be a fault of the move rule).
inline std::vector<int> searchShortestSolve()
{
    struct Step {
        std::uint32_t from;
        int clickedIndex;
    };
    const NineBoard start;
    std::unordered_map<std::uint32_t, Step> cameFrom{{positionKey(start), {0, -1}}};
    std::deque<NineBoard> queue{start};
    while (!queue.empty()) {
        const NineBoard board = queue.front();
        queue.pop_front();
        const std::uint32_t key = positionKey(board);
        for (int cell = 0; cell < rinne::ninepazzle::cellCount; ++cell) {
            if (!board.canSlide(cell))
                continue;
            NineBoard next = board;
            const rinne::ninepazzle::Slide outcome = next.slide(cell);
            const std::uint32_t nextKey = positionKey(next);
            if (!cameFrom.emplace(nextKey, Step{key, cell}).second)
                continue;
            switch (outcome) {
            case rinne::ninepazzle::Slide::Moved: queue.push_back(next); break;
            case rinne::ninepazzle::Slide::Solved: {
                std::vector<int> clicks;
                for (std::uint32_t at = nextKey; cameFrom.at(at).clickedIndex >= 0; at = cameFrom.at(at).from)
                    clicks.push_back(cameFrom.at(at).clickedIndex);
                std::reverse(clicks.begin(), clicks.end());
                return clicks;
            }
            }
        }
    }
    return {};
}

// The search visits most of the puzzle's positions: done once per process, not once per run played.
inline const std::vector<int>& shortestSolve()
{
    static const std::vector<int> solve = searchShortestSolve();
    return solve;
}

} // namespace testing_support
