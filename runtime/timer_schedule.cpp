#include "runtime/timer_schedule.h"

#include "runtime/controls.h"
#include "runtime/screen.h"

#include <algorithm>

namespace rt {

std::optional<DueTick> nextDue(std::span<const TimerRow> rows)
{
    std::optional<DueTick> next;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Strictly earlier only: a tie stays with the earlier row.
        if (rows[row].waiting && (!next || rows[row].dueMs < next->dueMs))
            next = DueTick{row, rows[row].dueMs};
    }
    return next;
}

std::int64_t dueAfterTick(std::int64_t dueMs, std::int64_t intervalMs, std::int64_t deliveredMs,
                          std::int64_t returnedMs)
{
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
        timer.m_dueMs = nowMs + timer.m_intervalMs;
        m_timers.push_back(&timer);
    }
}

void TimerSchedule::remove(const Screen& screen)
{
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
    m_rows.clear();
    for (const Timer* timer : m_timers)
        m_rows.push_back({timer->isArmed() && !timer->m_inHandler, timer->m_dueMs});
    const std::optional<DueTick> due = nextDue(m_rows);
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
