#pragma once
// One Qt widget per control kind, and the window that holds them. Each widget keeps a pointer to its
// control; once the screen is unloaded its window is marked gone and the widgets stop reporting, so a
// late mouse event never reaches a control that is about to be destroyed.

#include "app/qt/typed_letters.h"
#include "runtime/controls.h"
#include "runtime/screen.h"

#include <QFont>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qthost {

class QtHost;
class GameWindow;
class FocusFrame;
class Announcer;

QString designFontFamily();
// Point sizes at 96 dpi, set as pixel sizes: the fixed layouts must not change with the screen.
QFont designFont(const rt::Font& size);
QColor toQColor(const rt::Rgb& rgb);
QRect pixelRect(const rt::Rect& twips);
// A colour without a value takes the platform's default for that role.
void setColour(QWidget& widget, QPalette::ColorRole role, const rt::Colour& colour);

// The window, its labels and its images: Click on release of the first press, DblClick on the second
// press. The release that ends a double click is no click of its own; a new press forgets it, in case a
// DblClick handler opened a message box that took that release.
class ClickRouter {
public:
    // `control` nullptr: the window's own clicks.
    ClickRouter(GameWindow& window, rt::Control* control) : m_window(window), m_control(control) {}
    void press() { m_swallowRelease = false; }
    void release(QWidget& widget, QMouseEvent* event);
    void doubleClick();

private:
    GameWindow& m_window;
    rt::Control* m_control;
    bool m_swallowRelease = false;
};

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
    // Shared by the window's labels that type in that font.
    TypedLetters& typedLetters(const QFont& font);
    // Keys: every child widget hands its key presses here, for the game's keys (app/qt/keyboard.h).
    void takeKeysOf(QWidget& child) { child.installEventFilter(this); }
    // Puts Qt's focus where the game's is, and draws the frame when a key put it there.
    void followFocus();
    void announce(const QString& text);
    // What the window's announcer said last, for tests.
    QString lastAnnounced() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QtHost& m_host;
    rt::Screen& m_screen;
    bool m_live = true;
    ClickRouter m_router{*this, nullptr};
    std::map<QString, TypedLetters> m_typedLetters; // by font key
    FocusFrame* m_focusFrame = nullptr;
    Announcer* m_announcer = nullptr;
};

// A label as the story types it: handed its whole line, it shows a letter more fifty times a second.
// Drawn as a plain word-wrapped QLabel draws (same font, wrapping, alignment, colours and opaque
// background), but laid out once per text rather than on every paint. A line being typed is laid out
// whole before its first letter shows, so every letter goes where it will stay and no word jumps to the
// next line as it grows; each new letter is placed from the window's letters laid out before
// (TypedLetters) and repaints just the band it takes.
class LabelWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    LabelWidget(GameWindow& window, rt::Label& label);
    void sync();
    // What shows: the caption, the letters revealed so far of a line being typed.
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override { m_router.press(); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_router.release(*this, event); }
    void mouseDoubleClickEvent(QMouseEvent*) override { m_router.doubleClick(); }

private:
    // Text laid out once for all the paints until it changes, and the area its ink can reach.
    struct Run {
        std::unique_ptr<QTextLayout> layout; // a whole text; or else
        QList<QGlyphRun> letter;             // a typed letter's glyphs, drawn with the pen at `at`
        QPointF at;
        QRect ink;
    };
    // Where a letter of the line being typed goes: the pen for its glyphs as TypedLetters lays them out.
    struct LetterPlace {
        char32_t codePoint;
        QPointF at;
    };
    void showCaption();
    void layOutAll();
    void placeTypedLine(const QString& whole);
    QRect revealUpTo(qsizetype count);
    Run layOut(const QString& text) const;
    QRect inkAround(const QRectF& lines) const;
    Qt::Alignment alignment() const;

    GameWindow& m_window;
    rt::Label& m_label;
    ClickRouter m_router;
    std::optional<rt::Font> m_appliedFont;
    TypedLetters* m_letters = nullptr; // the window's, for the font applied
    std::string m_caption;             // as last shown
    std::string m_typedLine;           // the line being typed, as laid out; empty when not typing
    QString m_text;
    // The whole text as one run; or, while a line is typed, each letter shown as a run of its own, in
    // order. A letter typed on one line repaints strips of the lines above and below as well, which draw
    // only the runs the strip meets.
    std::vector<Run> m_runs;
    std::vector<LetterPlace> m_places; // every letter of the line being typed
    // Measured once per font: the leading above each line; room either side of letters for a glyph that
    // reaches past its advance, and for antialiasing; and how far down a new letter's band reaches below
    // the top of its line (the label is taller than its line, and the band keeps clear of the next label
    // down where the story's lines overlap).
    qreal m_leading = 0;
    int m_overhang = 0;
    int m_bandBottom = 0;
};

class ButtonWidget : public QPushButton {
    // A class of its own to Qt, so that accessibility.cpp, rather than Qt's own push button, answers for it.
    Q_OBJECT
public:
    ButtonWidget(GameWindow& window, rt::CommandButton& button);
    void sync();

protected:
    // As QPushButton paints, but never its focus: the window's frame shows focus, and only after a key.
    void paintEvent(QPaintEvent* event) override;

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
