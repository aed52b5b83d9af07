// Hand-over latency on the Qt host: from the synthetic click that leaves a screen to the next window's
// first paint, and to the end of that paint (the frame handed to the window system), for every hand-over
// a click makes: the title's two buttons, the warp zone's seventeen, and every story screen's final
// button. Each is measured `rounds` times in one process; a screen's figure is its median, and the
// verdict is the worst screen's.
//   handover-latency [rounds]     (default 5; run on a display, e.g. under Xvfb)

#include "app/qt/widgets.h"
#include "tools/bench/qt_bench.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string from;
    std::string control; // clicked on `from`
    std::string target;
    std::function<void(bench::QtGame&)> ready; // after `from` shows: bring it to where it takes the click
};

// Every hand-over a click makes, read from the screens' declared exits: the title's two buttons, the warp
// zone's (its exits are its buttons in order, then the way back), and each story screen's final button.
std::vector<Case> cases(const rt::ScreenManager& manager)
{
    std::vector<Case> list;
    const std::vector<std::string>& fromTitle = manager.entry("maintitle").exits;
    list.push_back({"maintitle", "Command1", fromTitle.at(0), {}});
    list.push_back({"maintitle", "Command2", fromTitle.at(1), [](bench::QtGame& game) {
                        rt::Screen& title = game.screen("maintitle");
                        for (int i = 0; i < 10; ++i)
                            game.manager.deliverClick(title, &title.label("Label1"));
                    }});
    const std::vector<std::string>& warps = manager.entry("warpzone").exits;
    for (std::size_t i = 0; i + 1 < warps.size(); ++i)
        list.push_back({"warpzone", "warpbutton" + std::to_string(i + 1), warps[i], {}});
    list.push_back({"warpzone", "Command2", warps.back(), {}});
    for (const rt::ScreenEntry& story : rinne::gameScreens()) {
        if (story.kind != rt::ScreenKind::Story)
            continue;
        const std::string screen = story.name;
        const std::string target = story.exits.at(0);
        list.push_back({screen, "Command1", target, [screen](bench::QtGame& game) { game.clickThroughText(screen); }});
    }
    return list;
}

// Notes the first paint of the target's window, and the moment that paint pass has finished.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QElapsedTimer& clock) : m_clock(clock) {}
    void arm(const std::string& target)
    {
        m_target = target;
        m_firstPaintNs.reset();
        m_paintedNs.reset();
    }
    std::optional<qint64> firstPaintNs() const { return m_firstPaintNs; }
    std::optional<qint64> paintedNs() const { return m_paintedNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_firstPaintNs || m_target.empty() || !watched->isWidgetType())
            return false;
        auto* window = qobject_cast<qthost::GameWindow*>(static_cast<QWidget*>(watched)->window());
        if (!window || !window->isLive() || window->screen().name() != m_target)
            return false;
        m_firstPaintNs = m_clock.nsecsElapsed();
        // Queued behind the paint pass that is starting, which ends with the flush to the window system.
        QMetaObject::invokeMethod(
            this, [this] { m_paintedNs = m_clock.nsecsElapsed(); }, Qt::QueuedConnection);
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    std::string m_target;
    std::optional<qint64> m_firstPaintNs;
    std::optional<qint64> m_paintedNs;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication& app = bench::application(argc, argv);
    QElapsedTimer clock;
    clock.start();
    PaintWatch watch(clock);
    app.installEventFilter(&watch);
    // A box opened by a game while being set up would hold the benchmark in its nested loop.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->accept();
    });
    boxCloser.start(200);

    bench::QtGame game;
    const std::vector<Case> list = cases(game.manager);
    std::vector<std::vector<double>> toFirstPaint(list.size()), toPainted(list.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < list.size(); ++c) {
            const Case& hand = list[c];
            game.goTo(hand.from);
            QTest::qWait(150); // shown and painted, the old window gone
            if (hand.ready)
                hand.ready(game);
            QTest::qWait(50);
            rt::Screen& from = game.screen(hand.from);
            QWidget* button = game.host.widget(*from.find(hand.control));
            QWindow* window = game.host.window(from)->windowHandle();
            if (!button || !button->isVisible() || !window) {
                std::fprintf(stderr, "handover-latency: %s on %s cannot be clicked\n", hand.control.c_str(),
                             hand.from.c_str());
                return 1;
            }
            const QPoint centre = button->mapTo(button->window(), button->rect().center());
            watch.arm(hand.target);
            const qint64 clickNs = clock.nsecsElapsed();
            QTest::mouseClick(window, Qt::LeftButton, {}, centre);
            if (!QTest::qWaitFor([&] { return watch.paintedNs().has_value(); }, 5000)) {
                std::fprintf(stderr, "handover-latency: %s never painted after the click on %s\n", hand.target.c_str(),
                             hand.from.c_str());
                return 1;
            }
            toFirstPaint[c].push_back(static_cast<double>(*watch.firstPaintNs() - clickNs) / 1e6);
            toPainted[c].push_back(static_cast<double>(*watch.paintedNs() - clickNs) / 1e6);
            watch.arm({});
        }
    }

    std::size_t worst = 0;
    double coldWorst = 0;
    for (std::size_t c = 0; c < list.size(); ++c) {
        std::printf(
            "%-12s %-12s -> %-12s first paint %6.2f ms, painted %6.2f ms (median of %d; max %6.2f, first round %6.2f)\n",
            list[c].from.c_str(), list[c].control.c_str(), list[c].target.c_str(), median(toFirstPaint[c]),
            median(toPainted[c]), rounds, *std::max_element(toPainted[c].begin(), toPainted[c].end()),
            toPainted[c].front());
        if (median(toPainted[c]) > median(toPainted[worst]))
            worst = c;
        coldWorst = std::max(coldWorst, toPainted[c].front());
    }
    std::printf(
        "worst hand-over: %s -> %s, click to painted %.2f ms (first paint %.2f ms); first visits' worst %.2f ms\n",
        list[worst].from.c_str(), list[worst].target.c_str(), median(toPainted[worst]), median(toFirstPaint[worst]),
        coldWorst);
    std::printf("result handover_worst_ms=%.2f handover_cold_worst_ms=%.2f\n", median(toPainted[worst]), coldWorst);
    game.goTo("maintitle");
    return 0;
}
