// The yardstick for the CPU a story screen uses while it types: a plain Qt 6 window of a message
// screen's size and twelve labels, typing one letter every 20 ms with a 45 ms pause between lines and a
// fresh page after twelve lines, as the message screens type (lines of the story's mean length).
// Reports the CPU time and the label repaints per second over `seconds`, after half a second to settle.
//   bare-typing [seconds]      (default 10; run on a display, e.g. under Xvfb)

#include "tools/bench/cpu_time.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

class PaintCounter : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QLabel*>(watched))
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QApplication app(argc, argv);
    PaintCounter counter;
    app.installEventFilter(&counter);

    QWidget window;
    window.setFixedSize(659, 473);
    window.setWindowTitle(QStringLiteral("メッセージパート"));
    QFont font(QStringLiteral("Ume P Gothic"));
    font.setPixelSize(21);
    std::array<QLabel*, 12> lines{};
    for (int i = 0; i < 12; ++i) {
        lines[i] = new QLabel(&window);
        lines[i]->setFont(font);
        lines[i]->setTextFormat(Qt::PlainText);
        lines[i]->setGeometry(32, 24 + 32 * i, 609, 41);
    }
    const QString text = QStringLiteral("街の景色はとっくに消え、窓の外は深い森");
    int line = 0;
    int letters = 0;
    QTimer letter;
    QTimer pause;
    letter.setInterval(20);
    pause.setInterval(45);
    pause.setSingleShot(true);
    QObject::connect(&letter, &QTimer::timeout, [&] {
        lines[line]->setText(text.left(++letters));
        if (letters == text.size()) {
            letter.stop();
            letters = 0;
            if (++line == 12) {
                line = 0;
                for (QLabel* label : lines)
                    label->clear();
            }
            pause.start();
        }
    });
    QObject::connect(&pause, &QTimer::timeout, [&] { letter.start(); });
    window.show();
    pause.start();

    double cpuStart = 0;
    long paintsStart = 0;
    QTimer::singleShot(500, [&] {
        cpuStart = bench::cpuMs();
        paintsStart = counter.paints;
    });
    QTimer::singleShot(500 + 1000 * seconds, [&] {
        const double cpu = bench::cpuMs() - cpuStart;
        const double paints = static_cast<double>(counter.paints - paintsStart);
        std::printf("bare window typing: %.1f ms CPU per second, %.1f label repaints per second\n", cpu / seconds, paints / seconds);
        std::printf("result cpu_ms_per_s=%.2f repaints_per_s=%.1f\n", cpu / seconds, paints / seconds);
        app.quit();
    });
    return app.exec();
}
