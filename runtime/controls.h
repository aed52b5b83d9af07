#pragma once
// The control kinds a screen is built from. A control holds its properties and tells its screen when
// one changes, so the host can repaint; event handlers are plain callables that the owning screen
// binds in its constructor. A control array is several controls sharing a name, told apart by index.

#include "runtime/geometry.h"
#include "runtime/picture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

class Screen;

enum class ControlKind { Label, CommandButton, Image, Timer, Line };
enum class Alignment { Left, Centre };

constexpr int notAnArray = -1;

class Control {
public:
    Control(Screen& screen, ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    int index() const { return m_index; }
    Screen& screen() const { return m_screen; }
    std::string displayName() const { return displayName(m_name, m_index); } // "meslabel1(3)"
    // How a control is named in messages and recordings: its name, and its index in its array.
    static std::string displayName(std::string_view name, int index);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    const Rect& rect() const { return m_rect; }
    int left() const { return m_rect.left; }
    int top() const { return m_rect.top; }
    int width() const { return m_rect.width; }
    int height() const { return m_rect.height; }
    void setRect(const Rect& twips);

protected:
    void changed();
    // Sets a property and tells the host, but only when the value really changes: the typing and reel
    // timers write the same values over and over.
    template <class T, class V> void assign(T& property, V&& value)
    {
        if (property == value)
            return;
        property = std::forward<V>(value);
        changed();
    }
    Rect m_rect;

private:
    Screen& m_screen;
    ControlKind m_kind;
    std::string m_name;
    int m_index;
    bool m_visible = true;
};

// What a screen reader says of a picture, or of a label or window, in place of what it shows: asked
// whenever a host wants it, so it follows the game ("box 12, closed", then "box 12, a key"). Written
// with rt::say (runtime/spoken.h), in the game's language.
struct Speech {
    std::string name;
    std::string description = {};
};

// Click and DblClick as the player's mouse delivers them (see ScreenManager for the rules).
class Clickable {
public:
    using Handler = std::function<void()>;
    using Speaker = std::function<Speech()>;
    void onClick(Handler handler) { m_click = std::move(handler); }
    void onDblClick(Handler handler) { m_dblClick = std::move(handler); }
    const Handler& clickHandler() const { return m_click; }
    const Handler& dblClickHandler() const { return m_dblClick; }
    void speakAs(Speaker speaker) { m_speaker = std::move(speaker); }
    const Speaker& speech() const { return m_speaker; }

private:
    Handler m_click;
    Handler m_dblClick;
    Speaker m_speaker;
};

struct Font {
    // The size a control without one of its own shows: the design face at 9 points.
    static constexpr double defaultPoints = 9.0;
    double points = 0; // 0: the default
    bool isDefault() const { return points <= 0; }
    // The size in pixels, at the 96 dpi the layouts were designed for.
    int pixels() const;
    friend bool operator==(const Font&, const Font&) = default;
};

class Label : public Control, public Clickable {
public:
    Label(Screen& screen, std::string name, int index);

    // What the label shows. Setting it ends any typing.
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    // A line typed a letter at a time: the label is handed the whole line, showing none of it, then shows
    // ever more of its letters (characters, as Len counts them), the caption being the letters shown.
    // Hosts lay the whole line out from its first letter, so that a word which ends up on the next line
    // starts there rather than jumping down halfway through being typed.
    void typeLine(std::string whole);
    void revealLetters(int count);
    // The whole line being typed; empty when the label is not typing.
    const std::string& typedLine() const { return m_typedLine; }
    // The letters of the line being typed that do not show yet.
    std::string_view lettersToCome() const;
    // Captions that hold state are read and written as numbers.
    double number() const;
    std::int32_t longNumber() const;
    void setNumber(double value);

    const Colour& backColor() const { return m_backColor; }
    void setBackColor(Colour colour);
    const Colour& foreColor() const { return m_foreColor; }
    void setForeColor(Colour colour);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);
    const Font& font() const { return m_font; }
    void setFont(Font font);

private:
    std::string m_caption;
    std::string m_typedLine;
    Colour m_backColor;
    Colour m_foreColor;
    bool m_opaque = false;
    Alignment m_alignment = Alignment::Left;
    Font m_font;
};

class CommandButton : public Control {
public:
    using Handler = std::function<void()>;
    CommandButton(Screen& screen, std::string name, int index);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    const Font& font() const { return m_font; }
    void setFont(Font font);
    void onClick(Handler handler) { m_click = std::move(handler); }
    const Handler& clickHandler() const { return m_click; }

private:
    std::string m_caption;
    bool m_enabled = true;
    Font m_font;
    Handler m_click;
};

class Image : public Control, public Clickable {
public:
    Image(Screen& screen, std::string name, int index);

    Picture picture() const { return m_picture; }
    // Assigning a picture gives the control the picture's size; no picture keeps the size.
    void setPicture(Picture picture);
    // The copy rule: the target shows what the source shows; an empty source clears the target.
    void copyPicture(const Image& source) { setPicture(source.picture()); }
    // An image that shows nothing and answers no click is not there for the mouse either: a click
    // falls through to what lies below, as the eye sees it. Empty places laid over other controls
    // (the bridge's heroine places over its squares) would otherwise swallow clicks meant for what
    // shows through them, while an empty spot that is meant to be clicked (the cat game's slow-down
    // spot) keeps its clicks. Every host hit-tests by this one rule.
    bool letsClicksThrough() const { return !m_picture && !clickHandler() && !dblClickHandler(); }

private:
    Picture m_picture = nullptr;
};

class Line : public Control {
public:
    Line(Screen& screen, std::string name, int index);
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setEnds(int x1, int y1, int x2, int y2);

    // The line as every host draws it: the box its ends span in pixels, both ends included, and the
    // ends in pixels from that box's corner.
    struct InPixels {
        Rect span;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    InPixels inPixels() const;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

// A periodic timer. Its schedule lives in the TimerSchedule, which implements the tick rules once
// for every host: a full interval after each start, no catch-up ticks, no tick while its own handler
// runs (for instance while that handler waits in a message box).
class Timer : public Control {
public:
    using Handler = std::function<void()>;
    Timer(Screen& screen, std::string name, int index);

    int interval() const { return m_intervalMs; }
    void setInterval(int intervalMs);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void onTick(Handler handler) { m_tick = std::move(handler); }
    // A one-shot: each tick first disables the timer, then runs `action`, so the timer ticks again only
    // once something enables it anew (the action itself may, to restart the wait). Disabling first rather
    // than last changes nothing while the action waits in a message box (a timer never ticks inside its
    // own handler) and keeps an action's own re-enable from being undone.
    void onTickOnce(Handler action);
    // Counted ticks, the other shape of the game's sequences ("show the next frame, twelve times, then
    // go on"): startTicks(n) enables the timer for n ticks; each runs step(k) for k = 0, 1, ...; the
    // n-th disables the timer first, as a one-shot does, then runs step and `done`. Changing the
    // interval meanwhile (a slow-down) keeps the count.
    using CountedStep = std::function<void(int tick)>;
    void onTicks(CountedStep step, Handler done = {});
    void startTicks(int count);
    const Handler& tickHandler() const { return m_tick; }

    // Schedule state, kept by the TimerSchedule.
    bool isArmed() const { return m_enabled && m_intervalMs > 0 && m_live; }
    std::int64_t dueMs() const { return m_dueMs; }

private:
    friend class TimerSchedule;
    void restart();

    int m_intervalMs = 0;
    bool m_enabled = false;
    bool m_live = false; // registered with a loaded screen
    bool m_inHandler = false;
    std::int64_t m_dueMs = 0;
    std::uint64_t m_generation = 0; // bumped by every restart, so a handler's own restart is kept
    Handler m_tick;
    int m_ticksWanted = 0; // counted ticks: how many this run, and how many so far
    int m_ticksDone = 0;
};

} // namespace rt
