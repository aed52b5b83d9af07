// The CPU the game uses while a story screen types, on the Qt host: mesarea2 (the longest text) typing
// at its own pace, NEXT PAGE clicked as soon as it paints. Reports the CPU time, letters and label
// repaints per second over `seconds`, after a second and a half to settle; bare-typing at the same letter rate
// is the yardstick.
//   typing-cpu [seconds]      (default 10; run on a display, e.g. under Xvfb)

#include "app/qt/widgets.h"
#include "tools/bench/qt_bench.h"
#include "tools/bench/typing_watch.h"

#include <QEvent>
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
            QMetaObject::invokeMethod(
                this,
                [this] {
                    rt::Screen& story = m_game.screen("mesarea2");
                    if (story.button("Command2").visible())
                        m_game.manager.deliverClick(story, &story.button("Command2"));
                },
                Qt::QueuedConnection);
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

    bench::measureTyping(watch, seconds, "story screen typing");
    return app.exec();
}
