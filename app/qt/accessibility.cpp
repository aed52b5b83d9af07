#include "app/qt/accessibility.h"

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "runtime/spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace qthost {
namespace {

QAccessible::Role toQt(rt::Role role)
{
    switch (role) {
    case rt::Role::Button: return QAccessible::Button;
    case rt::Role::Text: return QAccessible::StaticText;
    case rt::Role::Picture: return QAccessible::Graphic;
    case rt::Role::Hidden: return QAccessible::NoRole;
    }
    return QAccessible::NoRole;
}

// A control of the game: a label, a picture or a button. Asked afresh each time, its words follow the
// game ("box 12, a key"). It finds its control through the host on every call: Qt may ask for a widget's
// interface while the host is still making the widget, before the widget is the control's.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, GameWindow& window) : QAccessibleWidget(widget), m_window(&window) {}
    QAccessible::Role role() const override { return toQt(spoken().role); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromStdString(spoken().name);
        if (t == QAccessible::Description)
            return QString::fromStdString(spoken().description);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        rt::Control* shown = control();
        if (!shown || rt::spokenOf(*shown).role == rt::Role::Hidden)
            s.invisible = true;
        if (shown) {
            s.focusable = rt::isFocusStop(m_window->screen(), {shown});
            const auto& stop = m_window->screen().keyFocus().stop();
            s.focused = stop && stop->control == shown && widget()->hasFocus();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        if (spoken().role == rt::Role::Button)
            return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override
    {
        // A screen reader's own "press" is the player's click, delivered as the mouse's is.
        if (rt::Control* target = control(); target && action == pressAction())
            m_window->host().manager().deliverClick(m_window->screen(), target);
    }

private:
    rt::Control* control() const
    {
        return m_window && m_window->isLive() ? m_window->host().controlOf(widget()) : nullptr;
    }
    rt::Spoken spoken() const
    {
        rt::Control* shown = control();
        return shown ? rt::spokenOf(*shown) : rt::Spoken{};
    }

    QPointer<GameWindow> m_window;
};

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(GameWindow* window) : QAccessibleWidget(window, QAccessible::Window), m_window(window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && m_window && m_window->isLive())
            return QString::fromStdString(rt::spokenOf(m_window->screen()).description);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        if (m_window && m_window->isLive() && rt::isFocusStop(m_window->screen(), {nullptr}))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && m_window && m_window->isLive())
            m_window->host().manager().deliverClick(m_window->screen(), nullptr);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPointer<GameWindow> m_window;
};

// The focus frame is for the eye only: the focus itself is what assistive technology follows.
class Unseen : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* gameAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* window = qobject_cast<GameWindow*>(widget))
        return new WindowAccessible(window);
    const QString role = widget->objectName();
    if (role == QLatin1String("messageBox"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (role == QLatin1String("announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (role == QLatin1String("focusFrame"))
        return new Unseen(widget, QAccessible::Graphic);
    // Every other child of a game window shows a control. Buttons too: Qt's own would call them
    // unfocusable, as their focus policy keeps the mouse from giving them focus, when the keyboard
    // reaches every one.
    auto* window = qobject_cast<GameWindow*>(widget->parentWidget());
    if (!window || !window->isLive())
        return nullptr;
    return new ControlAccessible(widget, *window);
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(gameAccessible);
}

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // paints nothing: shown only so that assistive technology counts it
}

void Announcer::say(const QString& text)
{
    // The same words twice are still said twice: the name goes blank in between.
    if (accessibleName() == text)
        setAccessibleName(QString());
    setAccessibleName(text); // Qt tells assistive technology of the new name
}

} // namespace qthost
