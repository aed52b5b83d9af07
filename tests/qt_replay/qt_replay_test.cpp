// A run played by mouse clicks in the real windows (offscreen) and recorded as --record writes it
// replays headless, and in the windows again, to the same end: the same screens, boxes and clock values
// after every event.

#include "app/qt/qt_host.h"
#include "app/qt/replay_driver.h"
#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "runtime/game_speed.h"
#include "runtime/journal.h"
#include "runtime/random_source.h"
#include "runtime/recording.h"
#include "runtime/screen.h"
#include "runtime/sim/headless_replay.h"
#include "support/qt_game.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {
using namespace rt;

QApplication& application()
{
    return testing_support::qtApplication();
}

std::string clockSnapshot(const JournalEvent& event, ScreenManager& manager)
{
    std::string seen = journalLine(event);
    for (const Screen* screen : manager.loadedScreens()) {
        for (const char* clock : {"nokoritimeyou", "minute", "second"}) {
            if (const Control* control = screen->find(clock))
                seen += ' ' + screen->name() + '.' + clock + '=' + static_cast<const Label*>(control)->caption();
        }
    }
    return seen;
}

// Writes the file as --record does and keeps a snapshot after each event.
class RecordingTee : public Journal {
public:
    RecordingTee(ScreenManager& manager, std::unique_ptr<JournalFile> file)
        : m_manager(manager), m_file(std::move(file))
    {
    }
    void record(const JournalEvent& event) override
    {
        m_file->record(event);
        snapshots.push_back(clockSnapshot(event, m_manager));
    }
    std::vector<std::string> snapshots;

private:
    ScreenManager& m_manager;
    std::unique_ptr<JournalFile> m_file;
};

// The first spin of this seed teases with a box, so the recording holds one.
constexpr std::uint64_t seed = 6;
constexpr double speed = 20.0;

struct QtGame : testing_support::QtGameOf<SeededRandom> {
    QtGame()
        : QtGameOf(
              rinne::gameScreens(), speed, [] { return std::uint64_t{1}; }, seed)
    {
    }
    QWidget* widget(const char* screen, const char* control)
    {
        Screen* loaded = manager.loaded(screen);
        return loaded ? host.widget(*loaded->find(control)) : nullptr;
    }
    // Waits (a bound, never a timing assertion) for the control to show, then clicks it as the mouse would.
    bool click(const char* screen, const char* control)
    {
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* w = widget(screen, control);
                    return w && w->isVisible() && w->isEnabled();
                },
                10000))
            return false;
        QTest::mouseClick(widget(screen, control), Qt::LeftButton);
        return true;
    }
};

// Title, the hidden area select, the slot machine: spins until a box has come and gone or the game moves
// on, then the close box. Boxes are read for a moment and closed with their OK.
std::vector<std::string> recordInTheWindows(const std::string& path)
{
    QtGame game;
    RecordingTee tee(game.manager, JournalFile::open(path.c_str(), seed, speed));
    game.manager.setJournal(&tee);
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] { game.host.closeMessageBox(); });
    reader.start(60);
    game.manager.start("maintitle");
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(game.click("maintitle", "Label1"));
    EXPECT_TRUE(game.click("maintitle", "Command2"));
    EXPECT_TRUE(game.click("warpzone", "warpbutton5"));
    for (int spin = 0; spin < 25 && game.manager.loaded("slotmashine"); ++spin) {
        if (!game.click("slotmashine", "start_b"))
            break;
        for (int reel = 0; reel < 3; ++reel)
            game.click("slotmashine", "stop_b");
        const bool boxSeen = std::any_of(tee.snapshots.begin(), tee.snapshots.end(), [](const std::string& s) {
            return s.find(" boxclosed") != std::string::npos;
        });
        if (boxSeen)
            break;
    }
    QTest::qWait(100);
    // Written as it goes: mid-run, the file already holds every event so far, as a killed run would leave it.
    {
        std::ifstream soFar(path, std::ios::binary);
        const auto parsed = parseRecording(soFar, vocabularyOf(rinne::gameScreens()));
        EXPECT_TRUE(std::holds_alternative<Recording>(parsed));
        if (const auto* recording = std::get_if<Recording>(&parsed)) {
            EXPECT_EQ(recording->events.size(), tee.snapshots.size());
        }
    }
    qthost::GameWindow* shown = nullptr;
    for (Screen* screen : game.manager.loadedScreens()) {
        if (screen->visible())
            shown = game.host.window(*screen);
    }
    EXPECT_NE(shown, nullptr);
    if (shown)
        shown->close(); // the close box
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.manager.hasEnded(); }, 10000));
    game.manager.setJournal(nullptr);
    // The host asked the application to quit once the last screen went; let that pass here.
    QCoreApplication::sendPostedEvents();
    return tee.snapshots;
}

Recording readBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    auto parsed = parseRecording(in, vocabularyOf(rinne::gameScreens()));
    if (auto* error = std::get_if<RecordingError>(&parsed))
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
    return std::get_if<Recording>(&parsed) ? std::get<Recording>(parsed) : Recording{};
}

TEST(QtRecording, ARunPlayedInTheWindowsReplaysHeadlessAndInTheWindowsToTheSameEnd)
{
    QTemporaryDir directory;
    const std::string path = directory.filePath("run.txt").toStdString();
    const std::vector<std::string> recorded = recordInTheWindows(path);
    const Recording recording = readBack(path);
    ASSERT_EQ(recording.events.size(), recorded.size());
    ASSERT_EQ(recording.seed, seed);
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const std::string& s) {
        return s.find(" boxclosed") != std::string::npos;
    })) << "the run has a box to replay";

    std::vector<std::string> headless;
    const ReplayOutcome outcome =
        replayHeadless(recording, rinne::gameScreens(), [&](const JournalEvent& event, ScreenManager& manager) {
            headless.push_back(clockSnapshot(event, manager));
        });
    EXPECT_EQ(outcome.ending, ReplayOutcome::Ending::ProgramEnded)
        << (outcome.divergence ? "line " + std::to_string(outcome.divergence->line) + ": " + outcome.divergence->reason
                               : "");
    EXPECT_EQ(headless, recorded);

    QtGame game;
    int status = -1;
    ReplayOutcome shown;
    {
        qthost::ReplayDriver driver(game.host, recording, rt::GameSpeed::fastest);
        driver.start();
        status = application().exec();
        shown = driver.outcome();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(shown.ending, ReplayOutcome::Ending::ProgramEnded)
        << (shown.divergence ? "line " + std::to_string(shown.divergence->line) + ": " + shown.divergence->reason : "");
    EXPECT_EQ(shown.eventsPlayed, static_cast<std::int64_t>(recording.events.size()));
    EXPECT_EQ(shown.screensShown, outcome.screensShown);
}

} // namespace
