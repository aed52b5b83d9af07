// The two choices the timer schedule makes on its own, on plain rows: which tick comes next, and when a
// timer ticks again after a tick that came late or whose handler overran.

#include "runtime/timer_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace rt {
// Found by GoogleTest next to the type, so that a failure names the row and the time.
void PrintTo(const DueTick& tick, std::ostream* out)
{
    *out << "row " << tick.row << " at " << tick.dueMs;
}
} // namespace rt

namespace {
using rt::DueTick;
using rt::TimerRow;

TEST(TimerSchedule, NextDueIsTheEarliestWaitingRowAndTiesGoToTheOlderRow)
{
    const TimerRow stopped = {false, 0}; // disabled, unloaded or inside its own handler
    struct Case {
        const char* what;
        std::vector<TimerRow> rows;
        std::optional<DueTick> next;
    };
    const Case cases[] = {
        {"no timers", {}, std::nullopt},
        {"none waiting", {stopped, {false, 10}}, std::nullopt},
        {"the earliest, wherever it stands", {{true, 300}, {true, 100}, {true, 200}}, DueTick{1, 100}},
        {"a tie goes to the older row", {{true, 500}, {true, 100}, {true, 100}}, DueTick{1, 100}},
        {"a tie with the first row", {{true, 100}, {true, 100}}, DueTick{0, 100}},
        {"a stopped row due earlier is passed over", {stopped, {false, 50}, {true, 100}, {true, 100}}, DueTick{2, 100}},
        {"overdue rows count as due", {{true, 40}, {true, -20}}, DueTick{1, -20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::nextDue(c.rows), c.next) << c.what;
}

TEST(TimerSchedule, ATickKeepsItsCadenceAndNeverCatchesUp)
{
    struct Case {
        const char* what;
        std::int64_t dueMs, intervalMs, deliveredMs, returnedMs;
        std::int64_t nextMs;
    };
    const Case cases[] = {
        {"on time, handler quick", 100, 100, 100, 100, 200},
        {"a little late", 100, 100, 130, 130, 200},
        {"late by exactly one interval: that interval is this tick", 100, 100, 200, 200, 300},
        {"after a stall of two and a half intervals, one tick", 1000, 1000, 3500, 3500, 4000},
        {"handler overran by half an interval: one tick waits", 20, 20, 20, 50, 40},
        {"handler overran by several intervals: still one tick waits", 20, 20, 20, 95, 80},
        {"handler returned exactly on the next due: it waits", 100, 100, 100, 200, 200},
        {"handler returned one interval past the next due: the later one waits", 100, 100, 100, 300, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::dueAfterTick(c.dueMs, c.intervalMs, c.deliveredMs, c.returnedMs), c.nextMs) << c.what;
}

} // namespace
