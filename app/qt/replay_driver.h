#pragma once
// A recording played in real windows: the recording's events take the place of the player's mouse and
// of the host's clock, each delivered when its game time comes round at the chosen speed. The player's
// own clicks and keys are ignored meanwhile. When the recording runs out, diverges or the program ends,
// the application's event loop is told to exit (status 0, or 3 on a divergence).

#include "app/qt/qt_host.h"
#include "runtime/game_speed.h"
#include "runtime/recording.h"
#include "runtime/replay_script.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <optional>

namespace qthost {

class ReplayDriver : public QObject {
public:
    // Takes over the host's clock; the recording must outlive the driver.
    ReplayDriver(QtHost& host, const rt::Recording& recording, double speed);
    ~ReplayDriver() override;
    // Plays from the recording's start line on; call once, before the event loop runs.
    void start();
    // What was played so far (all of it once the event loop has returned).
    rt::ReplayOutcome outcome() const;
    // Plays the recording's clicks and box closes by other means than the mouse's (keys sent to the
    // widgets, in a test); the player's own input stays shut out, but what these send goes through.
    using BoxCloser = std::function<void()>;
    void playInputBy(rt::ReplayScript::Clicker clicker, BoxCloser closeBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void finish();

    QtHost& m_host;
    rt::ReplayScript m_script;
    rt::GameSpeed m_speed;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::int64_t m_gameMs = 0;
    std::int64_t m_originMs = 0;
    // While a recorded box close is on its way: the count of events played when it was asked for.
    std::optional<std::size_t> m_closingBox;
    bool m_finished = false;
    BoxCloser m_closeBox;
    bool m_delivering = false; // inside a delivery of our own: the input it sends is the recording's
};

} // namespace qthost
