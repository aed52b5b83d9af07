// The CPU the game uses while a story screen types, on the Qt host: mesarea2 (the longest text) typing
// at its own pace, NEXT PAGE clicked as soon as it paints. Reports the CPU time, letters and label
// repaints per second over `seconds`, after a second and a half to settle; bare-typing at the same letter rate
// is the yardstick.
//   typing-cpu [seconds]      (default 10; run on a display, e.g. under Xvfb)

#include "app/qt/widgets.h"
#include "tools/bench/qt_bench.h"
#include "tools/bench/typing_watch.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The player turns the page the moment NEXT PAGE shows.
class PageTurner : public QObject {
public:
    explicit PageTurner(bench::QtGame& game) : m_game(game) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("Command2")) {
            QMetaObject::invokeMethod(this, [this] {
                rt::Screen& story = m_game.screen("mesarea2");
                if (story.button("Command2").visible())
                    m_game.manager.deliverClick(story, &story.button("Command2"));
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bench::QtGame& m_game;
};

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QApplication& app = bench::application(argc, argv);
    bench::QtGame game;
    PageTurner turner(game);
    app.installEventFilter(&turner);
    bench::TypingWatch watch;
    app.installEventFilter(&watch);
    game.manager.start("mesarea2");

    double cpuStart = 0;
    long lettersStart = 0;
    long paintsStart = 0;
    // Late enough for the pictures decoded ahead (QtGame does as the game does) to be done.
    const int settleMs = 1500;
    QTimer::singleShot(settleMs, [&] {
        cpuStart = bench::cpuMs();
        lettersStart = watch.letters;
        paintsStart = watch.paints;
    });
    QTimer::singleShot(settleMs + 1000 * seconds, [&] {
        const double cpu = (bench::cpuMs() - cpuStart) / seconds;
        const double letters = static_cast<double>(watch.letters - lettersStart) / seconds;
        const double paints = static_cast<double>(watch.paints - paintsStart) / seconds;
        std::printf("story screen typing: %.1f ms CPU per second, %.1f letters and %.1f label repaints per second\n", cpu,
                    letters, paints);
        std::printf("result cpu_ms_per_s=%.2f letters_per_s=%.1f repaints_per_s=%.1f\n", cpu, letters, paints);
        app.quit();
    });
    return app.exec();
}
