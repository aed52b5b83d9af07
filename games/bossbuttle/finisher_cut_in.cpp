#include "games/bossbuttle/finisher_cut_in.h"

#include <utility>

namespace rinne::boss {

namespace {
constexpr int cutInFrames = 12;
} // namespace

FinisherCutIn::FinisherCutIn(rt::Image& cutIn, Timers timers, Steps steps)
    : m_cutIn(cutIn), m_first(timers.typezyunbi), m_steps(std::move(steps))
{
    timers.typezyunbi.onTickOnce([this, &frames = timers.typehyozi] {
        // Nothing starts the clock again: the time left stays as it is until the screen is left.
        m_steps.stopClock();
        m_cutIn.setVisible(true);
        frames.startTicks(cutInFrames);
    });
    timers.typehyozi.onTicks([this](int frame) { m_cutIn.copyPicture(m_steps.library().typera[frame]); },
                             [&strikeWait = timers.typedelewait] { strikeWait.setEnabled(true); });
    timers.typedelewait.onTickOnce([this] {
        m_cutIn.setVisible(false);
        m_steps.strike();
    });
}

} // namespace rinne::boss
