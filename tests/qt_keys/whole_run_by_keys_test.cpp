// A whole run, title to last picture, played by keys alone in the real windows (offscreen): the scripted
// run's recording replayed with every click made by keys sent to the widgets (arrows, Tab, Enter) and
// every box closed by Enter on its OK button. The game records each press as the click it is, so the
// replay checks every event against the recording: the keys must make the very run the mouse made.

#include "app/qt/replay_driver.h"
#include "app/screen_list.h"
#include "replay/recorded_run.h"
#include "runtime/game_speed.h"
#include "runtime/random_source.h"
#include "support/qt_game.h"
#include "support/qt_key_player.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
using namespace rt;

TEST(QtKeysWholeRun, TheRecordedRunPlayedByKeysInTheWindowsGoesAsRecorded)
{
    constexpr std::uint64_t seed = 3;
    constexpr double speed = rt::GameSpeed::fastest;
    const replay_testing::RecordedRun run = replay_testing::recordScriptedRun(seed, replay_testing::RunLength::Whole);
    const auto parsed = replay_testing::parse(run.text);
    ASSERT_TRUE(std::holds_alternative<Recording>(parsed));
    const Recording& recording = std::get<Recording>(parsed);

    testing_support::QtGameOf<SeededRandom> game(
        rinne::gameScreens(), speed, [] { return std::uint64_t{1}; }, seed);
    testing_support::QtKeyPlayer keys{game.host};
    int presses = 0, boxes = 0;
    ReplayOutcome outcome;
    {
        qthost::ReplayDriver driver(game.host, recording, speed);
        driver.playInputBy(
            [&](Screen& screen, Control* control, bool twice) {
                ++presses;
                keys.press(screen, control, twice);
            },
            [&] {
                ++boxes;
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == QLatin1String("messageBox") && top->isVisible()) {
                        QWidget* ok = top->focusWidget();
                        ASSERT_NE(ok, nullptr) << "the box's OK button has the focus";
                        QTest::keyClick(ok, Qt::Key_Return);
                    }
                }
            });
        driver.start();
        QApplication::exec();
        outcome = driver.outcome();
    }
    EXPECT_EQ(outcome.ending, ReplayOutcome::Ending::ProgramEnded)
        << (outcome.divergence ? "line " + std::to_string(outcome.divergence->line) + ": " + outcome.divergence->reason
                               : "");
    EXPECT_EQ(outcome.eventsPlayed, static_cast<std::int64_t>(recording.events.size()));
    EXPECT_TRUE(game.manager.hasEnded());
    std::printf("whole run by keys in the windows: %d presses, %d boxes closed by Enter, %lld events as recorded\n",
                presses, boxes, static_cast<long long>(outcome.eventsPlayed));
}

} // namespace
