#pragma once
// The timers of the loaded screens and when each ticks next. The rules live here once for every host:
// a timer ticks a full interval after it was started; of two ticks due at the same moment the older
// timer's comes first; a late tick stands for every interval that had passed, with no catch-up; a
// timer never ticks inside its own handler. The ScreenManager delivers the ticks this schedule picks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rt {

class Screen;
class Timer;

// One timer as the choice of the next tick sees it.
struct TimerRow {
    bool waiting = false; // armed, and not inside its own handler
    std::int64_t dueMs = 0;
};

struct DueTick {
    std::size_t row = 0;
    std::int64_t dueMs = 0;
    friend bool operator==(const DueTick&, const DueTick&) = default;
};

// Which of `count` rows ticks next and when: the earliest due of those waiting; of equal dues the
// earlier row, and rows are kept in the order the timers were registered, so the older timer goes first.
// `rowAt(i)` gives row i: the schedule reads its timers in place, every time a timer changes.
template <typename RowAt> std::optional<DueTick> nextDue(std::size_t count, RowAt rowAt)
{
    std::optional<DueTick> next;
    for (std::size_t i = 0; i < count; ++i) {
        const TimerRow row = rowAt(i);
        // Strictly earlier only: a tie stays with the earlier row.
        if (row.waiting && (!next || row.dueMs < next->dueMs))
            next = DueTick{i, row.dueMs};
    }
    return next;
}

inline std::optional<DueTick> nextDue(std::span<const TimerRow> rows)
{
    return nextDue(rows.size(), [rows](std::size_t i) { return rows[i]; });
}

// When a timer ticks again after a tick that was due at `dueMs`, delivered at `deliveredMs`, whose
// handler returned at `returnedMs`. Every interval that had passed at delivery is the one tick just
// delivered; of those that passed while the handler ran, one tick stays waiting. The cadence of
// `dueMs` is kept either way.
std::int64_t dueAfterTick(std::int64_t dueMs, std::int64_t intervalMs, std::int64_t deliveredMs,
                          std::int64_t returnedMs);

class TimerSchedule {
public:
    struct Next {
        Timer* timer = nullptr;
        std::int64_t dueMs = 0;
    };
    // What a tick remembers across its handler, which may restart, stop or unload the timer.
    struct Tick {
        Timer* timer = nullptr;
        std::uint64_t generation = 0;
        std::int64_t dueMs = 0;
        std::int64_t deliveredMs = 0;
    };

    // Every timer of a screen that has just loaded, each due one interval from `nowMs`.
    void add(Screen& screen, std::int64_t nowMs);
    // A screen that is unloading: its timers never tick again, even if a handler enables them.
    void remove(const Screen& screen);
    // Enabled, or given a new interval: the next tick is a full interval away, whatever was left.
    void restart(Timer& timer, std::int64_t nowMs);
    void clear() { m_timers.clear(); }

    std::optional<Next> next() const;

    Tick beginTick(Timer& timer, std::int64_t deliveredMs);
    void endTick(const Tick& tick, std::int64_t returnedMs);

private:
    std::vector<Timer*> m_timers; // in the order they were registered
};

} // namespace rt
