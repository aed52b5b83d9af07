// rinne-rescue: start-up only. Builds the Qt host, the random source and the screen manager, shows the
// title screen, and runs until no screen is loaded; or replays a recorded run (see replay_command.h).

#include "app/options.h"
#include "app/qt/qt_host.h"
#include "app/qt/replay_driver.h"
#include "app/replay_command.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    rinne::RunFiles files;
    if (!rinne::openRunFiles(options, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()), files))
        return 2;
    const std::optional<rt::Recording>& recording = files.recording;
    if (recording && options.headless)
        return rinne::reportReplay(*recording, rt::replayHeadless(*recording, rinne::gameScreens()));

    qthost::prepareProcess();
    // Every window, picture and text at N times its size: Qt scales the whole program, and the host draws
    // the pictures from their 2x renderings above a ratio of 1, so nothing is enlarged pixel by pixel.
    if (options.scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*options.scale));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("rinne-rescue"));
    app.setDesktopFileName(QStringLiteral("io.github.rinnerescue.RinneRescue"));
    // The game ends when no screen is loaded, not when the last window is hidden.
    app.setQuitOnLastWindowClosed(false);
    qthost::installGameFonts();

    const double speed = options.speed.value_or(recording ? recording->speed : 1.0);
    qthost::QtHost host(speed);
    rt::SeededRandom random([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); },
                            options.seed);
    rt::ScreenManager manager(host, random, rinne::gameScreens());
    host.attach(manager);
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (options.exitAfterFirstPaint)
        app.installEventFilter(&quitAfterFirstPaint);
    if (recording) {
        qthost::ReplayDriver driver(host, *recording, speed);
        driver.start();
        app.exec();
        return rinne::reportReplay(*recording, driver.outcome());
    }
    manager.setJournal(files.journal.get());
    manager.start("maintitle");
    host.decodePicturesAhead();
    const int status = app.exec();
    manager.setJournal(nullptr);
    return status;
}
