// The timer rules against a host whose clock jumps: a stalled machine, a handler slower than its
// timer. The simulation's clock never does that, so a small host with a hand-set clock stands in.

#include "runtime/random_source.h"
#include "runtime/screen_manager.h"
#include "runtime/ui_host.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::TestScreen;
using testing_support::testEntry;

class HandSetClock : public UiHost {
public:
    void showMessageBox(Screen&, const std::string&, const std::string&) override {}
    std::int64_t nowMs() const override { return now; }
    std::int64_t now = 0;
};

struct Clocked {
    explicit Clocked(int intervalMs, std::function<void()> onTick = {})
        : manager(host, random, {testEntry("s", {timer("t", intervalMs, true)}, [this, onTick](TestScreen& s) {
                      s.timer("t").onTick([this, onTick] {
                          ticks.push_back(host.now);
                          if (onTick)
                              onTick();
                      });
                  })})
    {
        manager.start("s");
    }
    void at(std::int64_t ms)
    {
        host.now = ms;
        manager.runDueTimers();
    }
    HandSetClock host;
    ScriptedRandom random;
    ScreenManager manager;
    std::vector<std::int64_t> ticks;
};

TEST(HostClock, AfterAStallOneTickComesAndTheCadenceGoesOn)
{
    Clocked game(1000);
    game.at(3500); // the machine was busy for three and a half seconds
    game.at(3500);
    EXPECT_EQ(game.ticks, (std::vector<std::int64_t>{3500}));
    EXPECT_EQ(game.manager.nextDueMs(), 4000);
    game.at(4000);
    EXPECT_EQ(game.ticks, (std::vector<std::int64_t>{3500, 4000}));
}

TEST(HostClock, AHandlerSlowerThanItsTimerReturnsControlToTheHost)
{
    Clocked* self = nullptr;
    Clocked game(20, [&] { self->host.now += 30; });
    self = &game;
    game.at(20);
    // One tick per call: the host gets to paint and take input between ticks.
    EXPECT_EQ(game.ticks, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(game.manager.nextDueMs(), 40); // one tick waiting for the interval its handler overran
    game.at(game.host.now);
    EXPECT_EQ(game.ticks, (std::vector<std::int64_t>{20, 50}));
}

} // namespace
