// The CPU the game uses while a story screen types, on the Qt host: mesarea2 (the longest text) typing
// at its own pace, NEXT PAGE clicked as soon as it paints. Reports the CPU time and the label repaints
// per second over `seconds`, after half a second to settle; bare-typing is the yardstick.
//   typing-cpu [seconds]      (default 10; run on a display, e.g. under Xvfb)

#include "app/qt/widgets.h"
#include "tools/bench/qt_bench.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(bench::QtGame& game) : m_game(game) {}
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (qobject_cast<QLabel*>(watched))
            ++paints;
        // The player turns the page the moment NEXT PAGE shows.
        if (watched->objectName() == QLatin1String("Command2")) {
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
    PaintCounter counter(game);
    app.installEventFilter(&counter);
    game.manager.start("mesarea2");

    double cpuStart = 0;
    long paintsStart = 0;
    QTimer::singleShot(500, [&] {
        cpuStart = bench::cpuMs();
        paintsStart = counter.paints;
    });
    QTimer::singleShot(500 + 1000 * seconds, [&] {
        const double cpu = bench::cpuMs() - cpuStart;
        const double paints = static_cast<double>(counter.paints - paintsStart);
        std::printf("story screen typing: %.1f ms CPU per second, %.1f label repaints per second\n", cpu / seconds, paints / seconds);
        std::printf("result cpu_ms_per_s=%.2f repaints_per_s=%.1f\n", cpu / seconds, paints / seconds);
        app.quit();
    });
    return app.exec();
}
