// rinne-rescue: start-up only. Builds the Qt host, the random source and the screen manager, shows the
// title screen, and runs until no screen is loaded.

#include "app/qt/qt_host.h"
#include "app/screen_list.h"
#include "runtime/random_source.h"

#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

const char* const usage =
    "Usage: rinne-rescue [--seed N] [--speed F]\n"
    "\n"
    "A rescue story in Japanese with seven mini-games, under a thirty-minute game clock.\n"
    "The game needs neither option; they exist for testing and replays.\n"
    "\n"
    "  --seed N   make every reseed of the random source derive from N, so the same seed and\n"
    "             the same clicks at the same times replay the same run\n"
    "  --speed F  run the game's clock F times faster (1 to 100): every interval, wait and tick\n"
    "  --exit-after-first-paint\n"
    "             quit as soon as the first window has painted (start-up benchmarks)\n"
    "  --help     show this text\n";

struct Options {
    std::optional<std::uint64_t> seed;
    double speed = 1.0;
    bool exitAfterFirstPaint = false;
};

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

template <class T> bool parse(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Returns false (after printing why) when the program should not start.
bool parseOptions(int argc, char** argv, Options& options, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            exitCode = 0;
            return false;
        }
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            std::uint64_t seed = 0;
            if (!parse(argv[++i], seed)) {
                std::fprintf(stderr, "rinne-rescue: --seed takes a whole number, not '%s'\n", argv[i]);
                exitCode = 2;
                return false;
            }
            options.seed = seed;
        } else if (arg == "--speed" && hasValue) {
            double speed = 0;
            if (!parse(argv[++i], speed) || speed < 1.0 || speed > 100.0) {
                std::fprintf(stderr, "rinne-rescue: --speed takes a number from 1 to 100, not '%s'\n", argv[i]);
                exitCode = 2;
                return false;
            }
            options.speed = speed;
        } else if (arg == "--exit-after-first-paint") {
            options.exitAfterFirstPaint = true;
        } else {
            std::fprintf(stderr, "rinne-rescue: unknown option '%s'\n\n%s", argv[i], usage);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int exitCode = 0;
    if (!parseOptions(argc, argv, options, exitCode))
        return exitCode;

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("rinne-rescue"));
    app.setDesktopFileName(QStringLiteral("io.github.rinnerescue.RinneRescue"));
    // The game ends when no screen is loaded, not when the last window is hidden.
    app.setQuitOnLastWindowClosed(false);
    qthost::installGameFonts();

    qthost::QtHost host(options.speed);
    rt::SeededRandom random([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); },
                            options.seed);
    rt::ScreenManager manager(host, random, rinne::gameScreens());
    host.attach(manager);
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (options.exitAfterFirstPaint)
        app.installEventFilter(&quitAfterFirstPaint);
    manager.start("maintitle");
    host.decodePicturesAhead();
    return app.exec();
}
