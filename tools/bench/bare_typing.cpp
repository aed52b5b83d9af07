// The yardstick for the CPU a story screen uses while it types: a plain Qt 6 window of a message
// screen's size and twelve labels, typing one letter every 20 ms and a fresh page after twelve lines, as
// the message screens type (lines of the story's mean length). The pause between lines (45 ms by
// default, as the story's) is stretched to type `letters-per-second` on average, so as to compare with
// the game at the rate typing-cpu measured. Reports the CPU time, letters and label repaints per second
// over `seconds`, after a second and a half to settle.
//   bare-typing [seconds [letters-per-second]]      (default 10; run on a display, e.g. under Xvfb)

#include "app/qt/process_settings.h"
#include "tools/bench/cpu_time.h"
#include "tools/bench/typing_watch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double lettersPerSecond = argc > 2 ? std::atof(argv[2]) : 0;
    qthost::prepareProcess(); // as the game does, so that the two compare like with like
    QApplication app(argc, argv);
    bench::TypingWatch watch;
    app.installEventFilter(&watch);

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
    const double lineMs = lettersPerSecond > 0 ? 1000.0 * static_cast<double>(text.size()) / lettersPerSecond : 0;
    pause.setInterval(std::max(45, static_cast<int>(lineMs) - 20 * static_cast<int>(text.size())));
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

    bench::measureTyping(watch, seconds, "bare window typing");
    return app.exec();
}
