/*
 * Binds each step to its own timer's one-shot tick: the tick runs the step, then enables the
 * following step's timer.
 */
#include "runtime/timer_chain.h"

namespace rt {

void chainOneShots(std::vector<ChainStep> steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Timer* next = i + 1 < steps.size() ? &steps[i + 1].timer : nullptr;
        steps[i].timer.onTickOnce([step = std::move(steps[i].step), next] {
            if (step() == Then::Next && next)
                next->setEnabled(true);
        });
    }
}

} // namespace rt
