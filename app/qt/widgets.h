#pragma once
// One Qt widget per control kind, and the window that holds them. Each widget keeps a pointer to its
// control; once the screen is unloaded its window is marked gone and the widgets stop reporting, so a
// late mouse event never reaches a control that is about to be destroyed.

#include "runtime/controls.h"
#include "runtime/screen.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace qthost {

class QtHost;

QString designFontFamily();
// Point sizes at 96 dpi, set as pixel sizes: the fixed layouts must not change with the screen.
QFont designFont(double points);
QColor toQColor(const rt::Rgb& rgb);

class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(QtHost& host, rt::Screen& screen);
    rt::Screen& screen() const { return m_screen; }
    QtHost& host() const { return m_host; }
    // False once the screen has been unloaded: the widget is on its way out.
    bool isLive() const { return m_live; }
    void retire();
    void applyWindowState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtHost& m_host;
    rt::Screen& m_screen;
    bool m_live = true;
    bool m_swallowRelease = false;
};

// Labels and images: Click on release of the first press, DblClick on the second press. The release
// that ends a double click is no click of its own; a new press forgets it, in case a DblClick handler
// opened a message box that took that release.
class ClickRouter {
public:
    ClickRouter(GameWindow& window, rt::Control& control) : m_window(window), m_control(control) {}
    void press() { m_swallowRelease = false; }
    void release(QWidget& widget, QMouseEvent* event);
    void doubleClick();

private:
    GameWindow& m_window;
    rt::Control& m_control;
    bool m_swallowRelease = false;
};

class LabelWidget : public QLabel {
public:
    LabelWidget(GameWindow& window, rt::Label& label);
    void sync();

protected:
    void mousePressEvent(QMouseEvent*) override { m_router.press(); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_router.release(*this, event); }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_router.doubleClick(); }

private:
    rt::Label& m_label;
    ClickRouter m_router;
    std::optional<rt::Font> m_appliedFont;
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(GameWindow& window, rt::CommandButton& button);
    void sync();

private:
    rt::CommandButton& m_button;
    std::optional<rt::Font> m_appliedFont;
};

class ImageWidget : public QWidget {
public:
    ImageWidget(GameWindow& window, rt::Image& image);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override { m_router.press(); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_router.release(*this, event); }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_router.doubleClick(); }

private:
    GameWindow& m_window;
    rt::Image& m_image;
    ClickRouter m_router;
};

class LineWidget : public QWidget {
public:
    LineWidget(GameWindow& window, rt::Line& line);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameWindow& m_window;
    rt::Line& m_line;
};

} // namespace qthost
