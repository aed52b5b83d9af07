#include "app/qt/qt_host.h"

#include "app/qt/accessibility.h"
#include "app/qt/widgets.h"
#include "runtime/pictures_ahead.h"
#include "runtime/screen.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QLabel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <set>

namespace qthost {

QtHost::QtHost(double speed) : m_speed(speed)
{
    m_clock.start();
    // Coarse timers drift by a quarter of a second over three minutes; the clock must not.
    m_wakeTimer.setTimerType(Qt::PreciseTimer);
    m_wakeTimer.setSingleShot(true);
    connect(&m_wakeTimer, &QTimer::timeout, this, &QtHost::wake);
    installAccessibility();
}

QtHost::~QtHost()
{
    for (const QPointer<GameWindow>& window : std::as_const(m_windows))
        delete window.data();
    for (const QPointer<GameWindow>& window : std::as_const(m_retired))
        delete window.data();
}

void QtHost::attach(rt::ScreenManager& manager)
{
    m_manager = &manager;
}

void QtHost::followReplay(std::function<std::int64_t()> gameClock)
{
    m_replayClock = std::move(gameClock);
    m_wakeTimer.stop();
    m_scheduledDue.reset();
}

bool QtHost::closeMessageBox()
{
    if (m_openBoxes.isEmpty())
        return false;
    m_openBoxes.back()->accept();
    return true;
}

GameWindow* QtHost::window(const rt::Screen& screen) const
{
    return m_windows.value(&screen);
}

QWidget* QtHost::widget(const rt::Control& control) const
{
    return m_widgets.value(&control);
}

rt::Control* QtHost::controlOf(const QWidget* widget) const
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (it.value() == widget)
            return const_cast<rt::Control*>(it.key());
    }
    return nullptr;
}

void QtHost::focusChanged(rt::Screen& screen)
{
    if (GameWindow* window = this->window(screen))
        window->followFocus();
}

void QtHost::announce(rt::Screen& screen, const std::string& text)
{
    if (GameWindow* window = this->window(screen))
        window->announce(QString::fromStdString(text));
}

QPixmap QtHost::pixmap(rt::Picture picture)
{
    if (m_manager)
        m_pictures.setLanguage(m_manager->language());
    return m_pictures.pixmap(picture);
}

void QtHost::decodePicturesAhead()
{
    m_pictures.decodeAhead();
    reconsiderPictures();
}

void QtHost::reconsiderPictures()
{
    if (!m_manager)
        return;
    // The picture library is never shown: a game copies from it, and what it copied a shown screen holds.
    QSet<rt::Picture> wanted;
    std::set<std::string_view> next;
    for (const rt::Screen* screen : m_manager->loadedScreens()) {
        if (!screen->visible())
            continue;
        for (const rt::Control* control : screen->controls()) {
            if (control->kind() == rt::ControlKind::Image) {
                if (rt::Picture picture = static_cast<const rt::Image*>(control)->picture())
                    wanted.insert(picture);
            }
        }
        for (const std::string& after : m_manager->entry(screen->name()).exits)
            next.insert(after);
    }
    for (std::string_view screen : next) {
        for (rt::Picture picture : rt::picturesAtOpening(m_manager->entry(screen)))
            wanted.insert(picture);
    }
    m_pictures.setLanguage(m_manager->language());
    m_pictures.keepOnly(wanted);
}

void QtHost::createWindow(rt::Screen& screen)
{
    auto* window = new GameWindow(*this, screen);
    QList<QWidget*> buttons;
    // Created back to front, so later controls paint over earlier ones; buttons then go to the top.
    for (rt::Control* control : screen.controls()) {
        QWidget* widget = nullptr;
        switch (control->kind()) {
        case rt::ControlKind::Label: widget = new LabelWidget(*window, static_cast<rt::Label&>(*control)); break;
        case rt::ControlKind::CommandButton:
            widget = new ButtonWidget(*window, static_cast<rt::CommandButton&>(*control));
            buttons << widget;
            break;
        case rt::ControlKind::Image: widget = new ImageWidget(*window, static_cast<rt::Image&>(*control)); break;
        case rt::ControlKind::Line: widget = new LineWidget(*window, static_cast<rt::Line&>(*control)); break;
        case rt::ControlKind::Timer: break;
        }
        if (widget) {
            widget->setObjectName(QString::fromStdString(control->displayName()));
            window->takeKeysOf(*widget);
            m_widgets.insert(control, widget);
        }
    }
    for (QWidget* button : buttons)
        button->raise();
    // Each screen is a window of its own: the next one opens where the player's eyes already are. The
    // client area is placed, not the frame: move() would place the frame's corner where the client's
    // belongs, and under a window manager that decorates each window would open a title bar lower
    // than the one before, screen after screen, until the buttons left the screen.
    QRect client(QPoint(0, 0), window->size());
    client.moveCenter(placementCentre());
    window->setGeometry(client);
    m_windows.insert(&screen, window);
    reconsiderPictures();
}

void QtHost::destroyWindow(rt::Screen& screen)
{
    GameWindow* window = m_windows.take(&screen);
    if (!window)
        return;
    for (const rt::Control* control : screen.controls())
        m_widgets.remove(control);
    if (window->isVisible())
        m_lastCentre = window->geometry().center();
    window->retire();
    m_retired << window;
    reconsiderPictures();
}

void QtHost::eventsSettled()
{
    // Deleted once control is back in the event loop, after the widget event that is unwinding.
    for (const QPointer<GameWindow>& window : std::as_const(m_retired)) {
        if (window)
            window->deleteLater();
    }
    m_retired.clear();
}

QPoint QtHost::placementCentre() const
{
    for (const QPointer<GameWindow>& window : m_windows) {
        if (window && window->isVisible())
            return window->geometry().center();
    }
    if (m_lastCentre)
        return *m_lastCentre;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().center() : QPoint(400, 300);
}

void QtHost::windowChanged(rt::Screen& screen)
{
    if (GameWindow* window = this->window(screen)) {
        const bool wasShown = window->isVisible();
        window->applyWindowState();
        if (window->isVisible() != wasShown)
            reconsiderPictures();
    }
}

void QtHost::controlChanged(rt::Control& control)
{
    QWidget* widget = this->widget(control);
    if (!widget)
        return;
    switch (control.kind()) {
    case rt::ControlKind::Label: static_cast<LabelWidget*>(widget)->sync(); break;
    case rt::ControlKind::CommandButton: static_cast<ButtonWidget*>(widget)->sync(); break;
    case rt::ControlKind::Image:
        static_cast<ImageWidget*>(widget)->sync();
        reconsiderPictures(); // the picture it held may be held by nothing now
        break;
    case rt::ControlKind::Line: static_cast<LineWidget*>(widget)->sync(); break;
    case rt::ControlKind::Timer: break;
    }
}

void QtHost::showMessageBox(rt::Screen& opener, const std::string& text, const std::string& title)
{
    // A plain dialog rather than QMessageBox: the game's messages are one line each, and QMessageBox
    // wraps anything wider than 500 pixels.
    QDialog box;
    box.setObjectName(QStringLiteral("messageBox")); // an alert to assistive technology (accessibility.cpp)
    box.setWindowTitle(QString::fromStdString(title));
    box.setAccessibleName(QString::fromStdString(title));
    box.setAccessibleDescription(QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* message = new QLabel(QString::fromStdString(text), &box);
    message->setTextFormat(Qt::PlainText);
    message->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    // Stacked over the window it blocks. Not its QObject parent: time may run out while the box is open,
    // and the window then goes while the box still lives on this stack frame.
    if (GameWindow* owner = window(opener)) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    m_openBoxes << &box;
    // Said as an alert once it shows; its OK button has the focus, so Enter, Space or Escape closes it.
    QTimer::singleShot(0, &box, [&box] {
        QAccessibleEvent alert(&box, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
    box.exec(); // timers keep ticking in this nested loop: wake() is called from inside it
    m_openBoxes.removeOne(&box);
    // The focus goes back where it was in the window the box stood over.
    if (GameWindow* owner = window(opener); owner && owner->isLive() && opener.keyFocus().stop())
        owner->followFocus();
}

std::int64_t QtHost::nowMs() const
{
    if (m_replayClock)
        return m_replayClock();
    return m_speed.gameMs(static_cast<double>(m_clock.nsecsElapsed()) / 1e6);
}

void QtHost::scheduleWake(std::optional<std::int64_t> dueMs)
{
    if (m_replayClock)
        return;
    if (dueMs == m_scheduledDue && (m_wakeTimer.isActive() || !dueMs))
        return;
    m_scheduledDue = dueMs;
    if (!dueMs) {
        m_wakeTimer.stop();
        return;
    }
    const double waitMs = std::max(0.0, m_speed.realMs(static_cast<double>(*dueMs - nowMs())));
    m_wakeTimer.start(static_cast<int>(std::ceil(waitMs)));
}

void QtHost::wake()
{
    m_scheduledDue.reset();
    if (!m_manager)
        return;
    // A message box opened by the tick runs ticks of its own inside it, and paints theirs as they end.
    const bool outer = std::exchange(m_ticking, true);
    m_manager->runDueTimers();
    m_ticking = outer;
    for (auto& [widget, region] : std::exchange(m_afterTick, {})) {
        if (widget)
            widget->repaint(region);
    }
}

void QtHost::repaintAfterTick(QWidget& widget, const QRect& rect)
{
    if (!m_ticking) {
        widget.update(rect);
        return;
    }
    for (auto& [pending, region] : m_afterTick) {
        if (pending == &widget) {
            region |= rect;
            return;
        }
    }
    m_afterTick.emplace_back(&widget, rect);
}

void QtHost::programEnded()
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace qthost
