#pragma once
// The real-window host: every screen is a top-level QWidget with one child widget per control.
// Widgets only draw and report input; all rules stay in the ScreenManager. The game clock is one
// precise single-shot QTimer aimed at the next due tick, so the process sleeps while nothing is due.

#include "app/qt/picture_cache.h"
#include "runtime/game_speed.h"
#include "runtime/screen_manager.h"
#include "runtime/ui_host.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace qthost {

class GameWindow;

class QtHost : public QObject, public rt::UiHost {
    Q_OBJECT
public:
    // speed > 1 runs every interval, wait and tick that many times faster (for testing and replays).
    explicit QtHost(double speed = 1.0);
    ~QtHost() override;
    void attach(rt::ScreenManager& manager);
    rt::ScreenManager& manager() { return *m_manager; }

    // A replay drives the game instead of the player and the clock: game time is what `gameClock` says
    // (the recorded time of the event being played), and timers tick only where the recording has a
    // wake, so the host schedules none of its own.
    void followReplay(std::function<std::int64_t()> gameClock);
    // Closes the innermost open message box, as its OK button would; false if none is open.
    bool closeMessageBox();

    // The window of a loaded screen, and the widget of one of its controls (nullptr if none).
    GameWindow* window(const rt::Screen& screen) const;
    QWidget* widget(const rt::Control& control) const;
    // The control a widget shows, nullptr for any other widget.
    rt::Control* controlOf(const QWidget* widget) const;
    QPixmap pixmap(rt::Picture picture);
    // Repaints `rect` of `widget` as the game's tick that changed it ends, in the same pass of the
    // event loop, or (outside a tick) in the next pass as any update. For the letters the story types:
    // an update would cost a pass of its own, and several letters in one tick still paint once.
    void repaintAfterTick(QWidget& widget, const QRect& rect);
    // Keeps decoded only what a shown screen holds or a screen that can open next shows at once, and
    // decodes the missing ones ahead, one per pass of the event loop (a picture decoded on first paint
    // costs a hand-over up to a frame). From now on, and again whenever a window comes, goes or shows.
    void decodePicturesAhead();

    // UiHost
    void createWindow(rt::Screen& screen) override;
    void destroyWindow(rt::Screen& screen) override;
    void windowChanged(rt::Screen& screen) override;
    void controlChanged(rt::Control& control) override;
    void showMessageBox(rt::Screen& opener, const std::string& text, const std::string& title) override;
    void eventsSettled() override;
    std::int64_t nowMs() const override;
    void scheduleWake(std::optional<std::int64_t> dueMs) override;
    void programEnded() override;
    void focusChanged(rt::Screen& screen) override;
    void announce(rt::Screen& screen, const std::string& text) override;

private:
    void wake();
    void reconsiderPictures();
    QPoint placementCentre() const;

    rt::ScreenManager* m_manager = nullptr;
    rt::GameSpeed m_speed;
    QElapsedTimer m_clock;
    QTimer m_wakeTimer;
    std::optional<std::int64_t> m_scheduledDue;
    bool m_ticking = false; // inside wake(): what repaintAfterTick is given waits for the tick's end
    std::vector<std::pair<QPointer<QWidget>, QRegion>> m_afterTick;
    QHash<const rt::Screen*, QPointer<GameWindow>> m_windows;
    QHash<const rt::Control*, QWidget*> m_widgets;
    // Windows of unloaded screens, hidden, kept until no game handler runs: the handler that unloaded
    // the screen may be inside one of the window's own events, or waiting in a message box.
    QList<QPointer<GameWindow>> m_retired;
    std::function<std::int64_t()> m_replayClock;
    QList<QDialog*> m_openBoxes;        // innermost last
    std::optional<QPoint> m_lastCentre; // of the last window that went while shown
    PictureCache m_pictures;
};

} // namespace qthost
