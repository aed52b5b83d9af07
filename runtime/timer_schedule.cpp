/*
 * Keeps the schedule's bookkeeping in the Timer fields it reaches directly. add and remove mark
 * timers live or not, and restart resets the due time. beginTick and endTick bracket a handler:
 * next() skips a timer while it is inside its handler, and endTick sets its following due time
 * unless the handler restarted or stopped it.
 */
#include "runtime/timer_schedule.h"

#include "runtime/controls.h"
#include "runtime/screen.h"

namespace rt {

std::int64_t dueAfterTick(std::int64_t dueMs, std::int64_t intervalMs, std::int64_t deliveredMs,
                          std::int64_t returnedMs)
{
    // Due 100, interval 50, delivered 230: (130/50 + 1) * 50 gives 250. If the handler returns at
    // 260, 250 stays, one tick waiting. If it returns at 400, 250 + (150/50) * 50 gives 400.
    std::int64_t nextMs = dueMs + ((deliveredMs - dueMs) / intervalMs + 1) * intervalMs;
    if (nextMs <= returnedMs)
        nextMs += ((returnedMs - nextMs) / intervalMs) * intervalMs;
    return nextMs;
}

void TimerSchedule::add(Screen& screen, std::int64_t nowMs)
{
    for (Control* control : screen.controls()) {
        if (control->kind() != ControlKind::Timer)
            continue;
        auto& timer = static_cast<Timer&>(*control);
        timer.m_live = true;
        // The first tick is a full interval after loading.
        timer.m_dueMs = nowMs + timer.m_intervalMs;
        m_timers.push_back(&timer);
    }
}

void TimerSchedule::remove(const Screen& screen)
{
    // Timers of other screens keep their order, which next() relies on to break ties.
    std::erase_if(m_timers, [&](Timer* timer) {
        if (&timer->screen() != &screen)
            return false;
        timer->m_live = false;
        return true;
    });
}

void TimerSchedule::restart(Timer& timer, std::int64_t nowMs)
{
    timer.m_dueMs = nowMs + timer.m_intervalMs;
}

std::optional<TimerSchedule::Next> TimerSchedule::next() const
{
    const std::optional<DueTick> due = nextDue(m_timers.size(), [this](std::size_t i) {
        const Timer& timer = *m_timers[i];
        return TimerRow{timer.isArmed() && !timer.m_inHandler, timer.m_dueMs};
    });
    if (!due)
        return std::nullopt;
    return Next{m_timers[due->row], due->dueMs};
}

TimerSchedule::Tick TimerSchedule::beginTick(Timer& timer, std::int64_t deliveredMs)
{
    timer.m_inHandler = true;
    return {&timer, timer.m_generation, timer.m_dueMs, deliveredMs};
}

void TimerSchedule::endTick(const Tick& tick, std::int64_t returnedMs)
{
    Timer& timer = *tick.timer;
    timer.m_inHandler = false;
    // A restart inside the handler set its own due time; a stopped or unloaded timer has none.
    if (timer.m_generation == tick.generation && timer.isArmed())
        timer.m_dueMs = dueAfterTick(tick.dueMs, timer.m_intervalMs, tick.deliveredMs, returnedMs);
}

} // namespace rt
