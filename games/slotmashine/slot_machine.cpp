/*
 * Keeps the reels between clicks. start draws the spin plan and resets the stop count.
 * stopNextReel stops the reels left to right, parking each on its target unless the spin is free.
 * outcome judges the three reels once all have stopped.
 */
#include "games/slotmashine/slot_machine.h"

#include "runtime/check.h"

namespace rinne::slot {
namespace {
bool isReel(int reel)
{
    return reel >= 0 && reel < reelCount;
}
} // namespace

int SlotMachine::symbolOn(int reel) const
{
    RT_CHECK(isReel(reel), "no such reel");
    return m_reels[reel];
}

void SlotMachine::turnReel(int reel)
{
    RT_CHECK(isReel(reel), "no such reel");
    m_reels[reel] = nextSymbol(m_reels[reel]);
}

SpinPlan SlotMachine::start(const Draw& draw)
{
    // m_reelsStopped starts at reelCount, so the first START passes this check; resetting it to 0
    // below makes STOP and outcome wait for three more stops.
    RT_CHECK(m_reelsStopped == reelCount, "a spin starts once every reel has stopped");
    const std::int32_t spinDraw = draw(spinDrawRange);
    const SpinPlan plan = drawSpin(isHighMode(), spinDraw, draw);
    m_mode = plan.mode;
    if (plan.targets)
        m_targets = *plan.targets;
    m_slideArmed = plan.slideArmed;
    m_reelsStopped = 0;
    return plan;
}

int SlotMachine::stopNextReel()
{
    RT_CHECK(m_reelsStopped < reelCount, "STOP with every reel already stopped");
    const int reel = m_reelsStopped++;
    if (m_mode != ControlMode::Free) {
        RT_CHECK(m_targets[reel] >= 1 && m_targets[reel] <= symbolCount, "a target is a symbol 1..7");
        m_reels[reel] = m_targets[reel];
    }
    return reel;
}

SpinOutcome SlotMachine::outcome() const
{
    RT_CHECK(m_reelsStopped == reelCount, "a spin is judged once every reel has stopped");
    return evaluateSpin(m_reels, m_mode);
}

void SlotMachine::countHighGame()
{
    if (m_highGamesLeft > 0)
        --m_highGamesLeft;
}

} // namespace rinne::slot
