/*
 * Holds what every shot session shares: the chosen language, kept in a function-local static that
 * main may repoint, a lookup for the screen a game is showing, a wait that polls the event loop,
 * and a grab of a screen's window to a PNG file.
 */
#include "tools/screenshots/game_session.h"

#include "app/qt/widgets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QThread>

#include <cstdio>

namespace shots {

// Returned by reference so main can repoint it for --lang before any Game is built, since each
// Game sets its manager's language from it when constructed.
const rt::Language*& shotLanguage()
{
    static const rt::Language* language = &rt::japanese();
    return language;
}

rt::Screen* Game::shown() const
{
    // Takes the first loaded screen that is neither warpzone nor sozai; when only those are
    // loaded, the result is nullptr.
    for (rt::Screen* screen : manager.loadedScreens()) {
        if (screen->name() != "warpzone" && screen->name() != "sozai")
            return screen;
    }
    return nullptr;
}

bool waitUntil(const std::function<bool()>& done)
{
    // Polls rather than blocks: each pass handles events for up to 5 ms, then sleeps 1 ms, until
    // the condition holds or 10000 ms pass.
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

bool grabWindow(Game& game, const rt::Screen& screen, const char* file, const QDir& out)
{
    const QString path = out.filePath(QString::fromUtf8(file));
    const QPixmap picture = game.host.window(screen)->grab();
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "rinne-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

} // namespace shots
