#pragma once
// Watches labels being typed into, for the typing benchmarks (game and bare window alike): counts the
// letters that appear, from the labels' text at each of their paints, and the paints themselves.

#include "tools/bench/cpu_time.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace bench {

class TypingWatch : public QObject {
public:
    long letters = 0;
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The bare window's QLabels, or the game's own labels.
        if (event->type() != QEvent::Paint ||
            !(watched->inherits("QLabel") || watched->inherits("qthost::LabelWidget")))
            return false;
        ++paints;
        // A page turn clears the labels; a line only grows while it is typed.
        const qsizetype length = watched->property("text").toString().size();
        const qsizetype before = m_lengths.value(watched, 0);
        if (length > before)
            letters += length - before;
        m_lengths.insert(watched, length);
        return false;
    }

private:
    QHash<const QObject*, qsizetype> m_lengths;
};

// Lets the typing settle for 1.5 s (long enough for the pictures the game decodes ahead to be done; the
// bare window waits as long, since both run side by side), measures CPU, letters and repaints per
// second over `seconds`, prints them under `what`, and quits the application.
inline void measureTyping(const TypingWatch& watch, int seconds, const char* what)
{
    constexpr int settleMs = 1500;
    struct Start {
        double cpu = 0;
        long letters = 0;
        long paints = 0;
    };
    const auto start = std::make_shared<Start>();
    QTimer::singleShot(settleMs, [start, &watch] { *start = {cpuMs(), watch.letters, watch.paints}; });
    QTimer::singleShot(settleMs + 1000 * seconds, [start, &watch, seconds, what] {
        const double cpu = (cpuMs() - start->cpu) / seconds;
        const double letters = static_cast<double>(watch.letters - start->letters) / seconds;
        const double paints = static_cast<double>(watch.paints - start->paints) / seconds;
        std::printf("%s: %.1f ms CPU per second, %.1f letters and %.1f label repaints per second\n", what, cpu, letters,
                    paints);
        std::printf("result cpu_ms_per_s=%.2f letters_per_s=%.1f repaints_per_s=%.1f\n", cpu, letters, paints);
        QCoreApplication::quit();
    });
}

} // namespace bench
