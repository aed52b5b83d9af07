// The timer and message-box rules every screen relies on, on virtual time.

#include "runtime/sim/simulation.h"
#include "runtime/timer_chain.h"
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
        m_sim = std::make_unique<Simulation>(
            std::vector<ScreenEntry>{testEntry("s", std::move(layout), [this, onTick](TestScreen& screen) {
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
    EXPECT_EQ(ticks, (std::vector<Tick>{{"first", 100},
                                        {"first", 200},
                                        {"first", 300},
                                        {"first", 400},
                                        {"first", 500},
                                        {"first", 600},
                                        {"first", 700},
                                        {"first", 800},
                                        {"first", 900},
                                        {"first", 1000}}));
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
    auto sim = Simulation(
        {testEntry("s", {label("L", pxRect(0, 0, 50, 20), "x"), timer("t", 100, true)}, [&](TestScreen& screen) {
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

// A second timer opens a box while a first box is open (the sugoroku and the boss battle can do this).
// The new box stands over the old one and the player can only close the top one, so the handlers return
// last in, first out: the lower handler resumes no earlier than the upper one, however soon its player
// meant to close it, and sees what the upper handler did. Every other timer ticks on throughout.
TEST(NestedMessageBoxes, TheLaterBoxClosesFirstAndItsHandlerReturnsFirst)
{
    struct Case {
        std::int64_t outerReadingMs;
        std::int64_t innerReadingMs;
        std::int64_t innerReturnsMs;
        std::int64_t outerReturnsMs;
    };
    // outer opens at 100, inner at 150.
    const Case cases[] = {
        {500, 100, 250, 600}, // the inner box is read quickly: the outer one closes when its player meant to
        {100, 500, 650, 650}, // the outer box was meant to close at 200, but the inner one stood over it
    };
    for (const Case& c : cases) {
        std::vector<std::string> returns;
        std::vector<std::int64_t> returnedMs;
        std::string outerSaw;
        int clockTicks = 0;
        Simulation sim({testEntry("s",
                                  {label("L", pxRect(0, 0, 50, 20), "before"), timer("outer", 100, true),
                                   timer("inner", 150, true), timer("clock", 20, true)},
                                  [&](TestScreen& s) {
                                      s.timer("outer").onTickOnce([&] {
                                          s.msgBox({.title = "outer", .text = "outer"});
                                          outerSaw = s.label("L").caption();
                                          returns.push_back("outer");
                                          returnedMs.push_back(sim.now());
                                      });
                                      s.timer("inner").onTickOnce([&] {
                                          s.msgBox({.title = "inner", .text = "inner"});
                                          s.label("L").setCaption("set by inner");
                                          returns.push_back("inner");
                                          returnedMs.push_back(sim.now());
                                      });
                                      s.timer("clock").onTick([&] { ++clockTicks; });
                                  })});
        sim.setMessageBoxDelay(
            [&](const MessageBoxRecord& box) { return box.title == "outer" ? c.outerReadingMs : c.innerReadingMs; });
        sim.start("s");
        sim.advance(1000);
        EXPECT_EQ(returns, (std::vector<std::string>{"inner", "outer"}));
        EXPECT_EQ(returnedMs, (std::vector<std::int64_t>{c.innerReturnsMs, c.outerReturnsMs}));
        EXPECT_EQ(outerSaw, "set by inner");
        EXPECT_EQ(clockTicks, 50) << "the clock stood still while the boxes were open";
        ASSERT_EQ(sim.messageBoxes().size(), 2u);
        EXPECT_EQ(sim.messageBoxes()[0].closedMs, c.outerReturnsMs);
        EXPECT_EQ(sim.messageBoxes()[1].closedMs, c.innerReturnsMs);
    }
}

TEST(OneShotTimers, TickOnceUnlessTheActionEnablesThemAgain)
{
    std::vector<std::int64_t> plain;
    std::vector<std::int64_t> again;
    int againLeft = 2;
    Simulation sim({testEntry("s", {timer("plain", 100, true), timer("again", 100, true)}, [&](TestScreen& s) {
        s.timer("plain").onTickOnce([&] {
            EXPECT_FALSE(s.timer("plain").isEnabled());
            plain.push_back(sim.now());
        });
        // An action may restart its own wait; the one-shot must not undo that.
        s.timer("again").onTickOnce([&] {
            again.push_back(sim.now());
            if (againLeft-- > 0)
                s.timer("again").setEnabled(true);
        });
    })});
    sim.start("s");
    sim.advance(1000);
    EXPECT_EQ(plain, std::vector<std::int64_t>{100});
    EXPECT_EQ(again, (std::vector<std::int64_t>{100, 200, 300}));
}

// The two shapes of the game's sequences: a chain of one-shots, and a counted run of ticks.
namespace {
using namespace rt;
using testing_support::TestScreen;
using testing_support::testEntry;

struct Log {
    std::vector<std::string> steps;
    Simulation* sim = nullptr;
    void add(const std::string& step) { steps.push_back(step + "@" + std::to_string(sim->now())); }
};

TEST(TimerSequences, AChainRunsItsStepsInOrderEachAfterItsOwnInterval)
{
    for (const bool stopAfterB : {false, true}) {
        SCOPED_TRACE(stopAfterB ? "b stops the chain" : "the whole chain");
        Log log;
        Simulation sim(
            {testEntry("s", {timer("a", 100, false), timer("b", 50, false), timer("c", 30, false)}, [&](TestScreen& s) {
                chainOneShots({
                    {s.timer("a"), [&] { log.add("a"); }},
                    {s.timer("b"),
                     [&] {
                         log.add("b");
                         return stopAfterB ? Then::Stop : Then::Next;
                     }},
                    {s.timer("c"), [&] { log.add("c"); }},
                });
            })});
        log.sim = &sim;
        sim.start("s");
        sim.screen("s").timer("a").setEnabled(true);
        sim.advance(1000);
        const std::vector<std::string> expected = stopAfterB ? std::vector<std::string>{"a@100", "b@150"}
                                                             : std::vector<std::string>{"a@100", "b@150", "c@180"};
        EXPECT_EQ(log.steps, expected);
        for (const char* t : {"a", "b", "c"})
            EXPECT_FALSE(sim.screen("s").timer(t).isEnabled()) << t << " rests once the chain is through";
    }
}

TEST(TimerSequences, CountedTicksStepThenStopAndGoOn)
{
    Log log;
    Simulation sim({testEntry("s", {timer("frames", 20, false)}, [&](TestScreen& s) {
        s.timer("frames").onTicks([&](int k) { log.add("frame" + std::to_string(k)); }, [&] { log.add("done"); });
    })});
    log.sim = &sim;
    sim.start("s");
    Timer& frames = sim.screen("s").timer("frames");
    frames.startTicks(3);
    sim.advance(30);
    frames.setInterval(40); // a slow-down mid-run keeps the count
    sim.advance(200);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"frame0@20", "frame1@70", "frame2@110", "done@110"}));
    EXPECT_FALSE(frames.isEnabled());

    log.steps.clear();
    frames.startTicks(2); // a new run counts from the start
    sim.advance(200);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"frame0@270", "frame1@310", "done@310"}));
}

} // namespace
