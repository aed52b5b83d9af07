// A whole run, title to last picture, played in the real windows (offscreen) at --speed 100: every story
// page, spin, deal, throw, flicker, step and exchange a hundred times faster than a player sees them. The
// run must reach the same end as it was recorded, with painting and input still served between the
// game's events: a probe timer of the event loop reports the longest wait it saw.

#include "app/qt/qt_host.h"
#include "app/qt/replay_driver.h"
#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "replay/recorded_run.h"
#include "runtime/game_speed.h"
#include "runtime/random_source.h"
#include "runtime/sim/headless_replay.h"
#include "support/qt_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {
using namespace rt;

constexpr double fastest = rt::GameSpeed::fastest;
constexpr std::uint64_t seed = 3;

TEST(QtWholeRun, PlaysInTheWindowsAtSpeed100ToTheRecordedEnd)
{
    const replay_testing::RecordedRun run = replay_testing::recordScriptedRun(seed, replay_testing::RunLength::Whole);
    const auto parsed = replay_testing::parse(run.text);
    ASSERT_TRUE(std::holds_alternative<Recording>(parsed));
    const Recording& recording = std::get<Recording>(parsed);

    testing_support::QtGameOf<SeededRandom> game(
        rinne::gameScreens(), fastest, [] { return std::uint64_t{1}; }, seed);

    // Painting and input wait for the event loop: how late does a 5 ms timer of its own get?
    QElapsedTimer sinceProbe;
    std::int64_t longestGapMs = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { longestGapMs = std::max<std::int64_t>(longestGapMs, sinceProbe.restart()); });
    probe.start(5);
    sinceProbe.start();

    QElapsedTimer wall;
    wall.start();
    ReplayOutcome outcome;
    int status = -1;
    {
        qthost::ReplayDriver driver(game.host, recording, fastest);
        driver.start();
        status = QApplication::exec();
        outcome = driver.outcome();
    }
    const std::int64_t wallMs = wall.elapsed();
    probe.stop();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(outcome.ending, ReplayOutcome::Ending::ProgramEnded)
        << (outcome.divergence ? "line " + std::to_string(outcome.divergence->line) + ": " + outcome.divergence->reason
                               : "");
    EXPECT_EQ(outcome.eventsPlayed, static_cast<std::int64_t>(recording.events.size()));
    EXPECT_TRUE(game.manager.hasEnded());
    const std::int64_t gameMs = recording.events.empty() ? 0 : recording.events.msAt(recording.events.size() - 1);
    std::printf("whole run of %lld ms game time, %zu events: %lld ms in the windows at speed %.0f (ideal %lld ms); "
                "longest event-loop wait %lld ms\n",
                static_cast<long long>(gameMs), recording.events.size(), static_cast<long long>(wallMs), fastest,
                static_cast<long long>(gameMs / fastest), static_cast<long long>(longestGapMs));
}

} // namespace
