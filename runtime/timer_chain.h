#pragma once
// Nearly every wait in the game is a chain of one-shot timers, each enabling the next: the boss's turn
// is five of them in a row. Written as one table in the order the steps happen, a chain reads top to
// bottom where bound one by one it would hop between handlers:
//
//   rt::chainOneShots({
//       {eneturnwait,  [this] { enemyTurn(); }},
//       {eneturnwait2, [this] { flashEnemyAction(); }},
//       {eneturnwait3, [this] { restoreBackColor(); }},
//   });
//
// Enabling the first timer starts the chain. Each tick disables its own timer first (see
// Timer::onTickOnce), runs its step, then enables the next step's timer. A step that decides whether the
// chain goes on returns rt::Then::Next or rt::Then::Stop; the last step ends it.

#include "runtime/controls.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

enum class Then { Next, Stop };

struct ChainStep {
    template <class Action> ChainStep(Timer& stepTimer, Action action) : timer(stepTimer)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Action&>>)
            step = [action = std::move(action)]() mutable {
                action();
                return Then::Next;
            };
        else
            step = std::move(action);
    }
    Timer& timer;
    std::function<Then()> step;
};

void chainOneShots(std::vector<ChainStep> steps);

} // namespace rt
