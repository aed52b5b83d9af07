#pragma once
// The desktop's keys for the game (runtime/keys.h keeps every rule): Tab and Shift+Tab, the arrows,
// Enter or Space to press, Shift with them for a double click, T for the time left. And the frame that
// shows the focus after a key; a mouse player never sees it.

#include "runtime/keys.h"

#include <QWidget>

#include <optional>

class QKeyEvent;

namespace qthost {

std::optional<rt::Key> gameKey(const QKeyEvent& event);

// Drawn over the window's controls, around the one with focus, and taking no mouse event: hidden, it
// leaves every pixel of the window as it was.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget& window);
    // Around `around` (window pixels), or hidden.
    void showAround(std::optional<QRect> around);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qthost
