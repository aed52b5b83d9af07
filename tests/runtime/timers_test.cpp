// The timer and message-box rules every screen relies on, on virtual time.

#include "runtime/sim/simulation.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::TestScreen;
using testing_support::testEntry;

struct Tick {
    std::string timer;
    std::int64_t atMs;
    friend bool operator==(const Tick&, const Tick&) = default;
};
std::ostream& operator<<(std::ostream& out, const Tick& tick)
{
    return out << tick.timer << "@" << tick.atMs;
}

class Timers : public ::testing::Test {
protected:
    // One screen "s" with the timers the test declares; every tick is logged, then `onTick` runs.
    void startWith(Layout layout, std::function<void(TestScreen&, Timer&)> onTick = {})
    {
        m_sim = std::make_unique<Simulation>(std::vector<ScreenEntry>{
            testEntry("s", std::move(layout), [this, onTick](TestScreen& screen) {
                for (Control* control : screen.controls()) {
                    if (control->kind() != ControlKind::Timer)
                        continue;
                    auto& t = static_cast<Timer&>(*control);
                    t.onTick([this, &screen, &t, onTick] {
                        ticks.push_back({t.name(), m_sim->now()});
                        if (onTick)
                            onTick(screen, t);
                    });
                }
            })});
        m_sim->setMessageBoxDelay(messageBoxDelayMs);
        m_sim->start("s");
    }
    Simulation& sim() { return *m_sim; }
    Timer& timerOf(const char* name) { return m_sim->screen("s").timer(name); }

    std::vector<Tick> ticks;
    std::int64_t messageBoxDelayMs = 0;

private:
    std::unique_ptr<Simulation> m_sim;
};

TEST_F(Timers, TickEveryIntervalFromTheLoadAndFromEachEnable)
{
    startWith({timer("a", 100, true), timer("b", 30, false), timer("zero", 0, true)});
    sim().advance(250);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"a", 100}, {"a", 200}}));
    ticks.clear();
    timerOf("b").setEnabled(true); // at 250
    sim().advance(70);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"b", 280}, {"a", 300}, {"b", 310}}));
    ticks.clear();
    timerOf("a").setInterval(50); // at 320: a full interval from now
    timerOf("b").setEnabled(false);
    sim().advance(100);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"a", 370}, {"a", 420}}));
}

TEST_F(Timers, DisablingDropsATickThatWasDueAtTheSameMoment)
{
    startWith({timer("first", 100, true), timer("second", 100, true)}, [](TestScreen& screen, Timer& t) {
        if (t.name() == "first")
            screen.timer("second").setEnabled(false);
    });
    sim().advance(1000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"first", 100}, {"first", 200}, {"first", 300}, {"first", 400}, {"first", 500},
                                        {"first", 600}, {"first", 700}, {"first", 800}, {"first", 900}, {"first", 1000}}));
}

TEST_F(Timers, AOneShotThatWaitsInAMessageBoxTicksOnceWhileOthersGoOn)
{
    messageBoxDelayMs = 5000;
    startWith({timer("oneShot", 100, true), timer("clock", 1000, true)}, [](TestScreen& screen, Timer& t) {
        if (t.name() == "oneShot") {
            screen.msgBox({.text = "read me"});
            t.setEnabled(false);
        }
    });
    sim().advance(10000);
    ASSERT_EQ(sim().messageBoxes().size(), 1u);
    EXPECT_EQ(sim().messageBoxes()[0].openedMs, 100);
    EXPECT_EQ(sim().messageBoxes()[0].closedMs, 5100);
    std::vector<Tick> expected = {{"oneShot", 100}};
    for (int s = 1; s <= 10; ++s)
        expected.push_back({"clock", s * 1000});
    EXPECT_EQ(ticks, expected);
}

TEST_F(Timers, ALateHandlerLeavesOneTickWaitingAndKeepsTheCadence)
{
    messageBoxDelayMs = 1050;
    bool boxShown = false;
    startWith({timer("t", 100, true)}, [&](TestScreen& screen, Timer&) {
        if (!boxShown) {
            boxShown = true;
            screen.msgBox({.text = "slow"});
        }
    });
    sim().advance(1400);
    // The handler of the tick at 100 returns at 1150: ticks at 200..1100 collapse into one, delivered
    // at once, and the cadence of hundreds goes on.
    EXPECT_EQ(ticks, (std::vector<Tick>{{"t", 100}, {"t", 1150}, {"t", 1200}, {"t", 1300}, {"t", 1400}}));
}

TEST_F(Timers, ClicksWhileAMessageBoxIsOpenAreDropped)
{
    int clicks = 0;
    auto sim = Simulation({testEntry("s", {label("L", pxRect(0, 0, 50, 20), "x"), timer("t", 100, true)},
                                     [&](TestScreen& screen) {
                                         screen.label("L").onClick([&] { ++clicks; });
                                         screen.timer("t").onTick([&screen] {
                                             screen.timer("t").setEnabled(false);
                                             screen.msgBox({.text = "wait"});
                                         });
                                     })});
    sim.setMessageBoxDelay(500);
    sim.onMessageBox([&](const MessageBoxRecord&) { sim.click("s", "L"); });
    sim.start("s");
    sim.advance(1000);
    EXPECT_EQ(clicks, 0);
    sim.click("s", "L");
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].title, programTitle); // a box given no title shows the program's own
}

} // namespace
