#pragma once
// What the desktop's assistive technology (AT-SPI, through Qt) reads of the game's windows: the roles,
// names and descriptions runtime/spoken.h gives every control, a message box as an alert, and a
// window's announcer, through which the story's lines and the clock's warnings are said.

#include <QWidget>

namespace qthost {

// Installed once, before the first window: Qt then asks it for every widget of the game.
void installAccessibility();

// A window's voice: shows nothing, takes no input, and says each text it is given once (its name
// changes, as a live region's text would). Qt 6.4 has no announcement event of its own.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget& window);
    void say(const QString& text);
};

} // namespace qthost
