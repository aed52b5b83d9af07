// rinne-rescue: start-up only. Builds the program on the Qt host (app/qt/qt_program.h), shows the title
// screen, and runs until no screen is loaded; or replays a recorded run (see replay_command.h).

#include "app/language_choice.h"
#include "app/options.h"
#include "app/qt/qt_program.h"
#include "app/qt/replay_driver.h"
#include "app/replay_command.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// Start-up is measured up to the moment the title window has really painted.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    rinne::Options options;
    int exitCode = 0;
    if (!rinne::parseOptions(argc, argv, options, exitCode))
        return exitCode;
    // The player's locale, unless the command line names a language; a replay takes the recording's.
    if (!options.replayPath && !options.language)
        options.language = &rinne::languageOfLocale(rinne::localeFromEnvironment());

    rinne::RunFiles files;
    if (!rinne::openRunFiles(options, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()), files))
        return 2;
    const std::optional<rt::Recording>& recording = files.recording;
    if (recording && options.headless)
        return rinne::reportReplay(*recording, rt::replayHeadless(*recording, rinne::gameScreens()));

    const std::unique_ptr<QApplication> app = qthost::makeApplication(argc, argv, options.scale);
    qthost::QtProgram<rt::SeededRandom> game(
        rinne::gameScreens(), files.speed,
        [] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); }, options.seed);
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (options.exitAfterFirstPaint)
        app->installEventFilter(&quitAfterFirstPaint);
    if (recording) {
        qthost::ReplayDriver driver(game.host, *recording, files.speed);
        driver.start();
        app->exec();
        return rinne::reportReplay(*recording, driver.outcome());
    }
    game.manager.setLanguage(*options.language);
    game.manager.setJournal(files.journal.get());
    game.manager.start(rinne::firstScreen);
    const int status = app->exec();
    game.manager.setJournal(nullptr);
    return status;
}
