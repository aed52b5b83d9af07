#include "app/qt/replay_driver.h"

#include "runtime/check.h"
#include "runtime/screen.h"

#include <QApplication>
#include <QEvent>

#include <cmath>
#include <utility>

namespace qthost {

ReplayDriver::ReplayDriver(QtHost& host, const rt::Recording& recording, double speed)
    : m_host(host), m_script(recording, host.manager()), m_speed(speed)
{
    m_host.followReplay([this] { return m_gameMs; });
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    // Queued: events are delivered from the posted-event queue rather than from inside a timer's
    // activation, so that the timer fires again in the event loop of a box the delivery opens.
    connect(&m_timer, &QTimer::timeout, this, &ReplayDriver::step, Qt::QueuedConnection);
    if (!recording.events.empty())
        m_originMs = m_gameMs = recording.events.msAt(0);
}

ReplayDriver::~ReplayDriver()
{
    qApp->removeEventFilter(this);
}

void ReplayDriver::start()
{
    qApp->installEventFilter(this);
    m_clock.start();
    m_timer.start(0);
}

void ReplayDriver::playInputBy(rt::ReplayScript::Clicker clicker, BoxCloser closeBox)
{
    m_script.deliverClicksBy(
        [this, clicker = std::move(clicker)](rt::Screen& screen, rt::Control* control, bool twice) {
            const bool outer = std::exchange(m_delivering, true);
            clicker(screen, control, twice);
            m_delivering = outer;
        });
    m_closeBox = [this, closeBox = std::move(closeBox)] {
        const bool outer = std::exchange(m_delivering, true);
        closeBox();
        m_delivering = outer;
    };
}

bool ReplayDriver::eventFilter(QObject*, QEvent* event)
{
    if (m_delivering)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // Closing a window goes through the platform even when the program asks for it, so the close
        // events of a box the recording closes look like the viewer's; those alone go through.
        if (m_closingBox)
            return false;
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return event->spontaneous();
    default: return false;
    }
}

void ReplayDriver::step()
{
    if (m_finished)
        return;
    // A box closed by the last step goes once its event loop gets control back, which may take a turn.
    if (m_closingBox && m_script.played() == *m_closingBox) {
        m_timer.start(1);
        return;
    }
    m_closingBox.reset();
    for (;;) {
        const rt::ReplayStep next = m_script.nextStep();
        if (next.action == rt::ReplayStep::Action::Stop)
            break;
        const double dueMs = m_speed.realMs(static_cast<double>(next.ms - m_originMs));
        const double waitMs = dueMs - static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        if (waitMs > 0) {
            m_timer.start(static_cast<int>(std::ceil(waitMs)));
            return;
        }
        m_gameMs = next.ms;
        if (next.action == rt::ReplayStep::Action::CloseBox) {
            m_closingBox = m_script.played();
            if (m_closeBox) {
                m_closeBox();
            } else {
                const bool closed = m_host.closeMessageBox();
                RT_CHECK(closed, "the game's box is the host's open box");
            }
            m_timer.start(0);
            return;
        }
        // Should the event open a message box, the box's own event loop plays on from here.
        m_timer.start(0);
        m_script.deliverNext();
        if (m_finished)
            return;
    }
    finish();
}

void ReplayDriver::finish()
{
    m_finished = true;
    m_timer.stop();
    // Every event loop leaves, the boxes' too; boxes that handlers open on the way out return at once.
    QCoreApplication::exit(m_script.divergence() ? 3 : 0);
}

rt::ReplayOutcome ReplayDriver::outcome() const
{
    return m_script.outcome();
}

} // namespace qthost
