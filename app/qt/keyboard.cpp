#include "app/qt/keyboard.h"

#include <QKeyEvent>
#include <QPainter>

namespace qthost {

std::optional<rt::Key> gameKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl and Alt stay the desktop's and the screen reader's.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool shift = mods & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Tab: return shift ? rt::Key::Previous : rt::Key::Next;
    case Qt::Key_Backtab: return rt::Key::Previous;
    case Qt::Key_Left: return rt::Key::Left;
    case Qt::Key_Right: return rt::Key::Right;
    case Qt::Key_Up: return rt::Key::Up;
    case Qt::Key_Down: return rt::Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return shift ? rt::Key::PressTwice : rt::Key::Press;
    case Qt::Key_T: return shift ? std::nullopt : std::optional{rt::Key::ReadClock};
    default: return std::nullopt;
    }
}

FocusFrame::FocusFrame(QWidget& window) : QWidget(&window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::showAround(std::optional<QRect> around)
{
    if (!around) {
        hide();
        return;
    }
    // A little outside the control, but inside the window, where all of it shows.
    setGeometry(around->adjusted(-3, -3, 3, 3).intersected(parentWidget()->rect()));
    raise();
    show();
    update();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    // Dark inside light, so that it shows on the pink title and on dark pictures alike.
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(0, 0, 160), 2));
    painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

} // namespace qthost
