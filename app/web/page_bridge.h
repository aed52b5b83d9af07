#pragma once
// The page's side of the web host, as plain calls: what to draw (windows, controls, message boxes) and
// what the player did (one input at a time, taken from a queue the page's mouse and key handlers fill). The
// page draws exactly what it is told and decides nothing; its code is game_page.js. Identifiers are
// the host's: one number per window and per control, never reused within a run. Kinds cross to the page
// by name (page_bridge.cpp has the one table of them): the page styles a control by its kind's name.

#include "runtime/keys.h"
#include "runtime/spoken.h"

#include <optional>
#include <string>
#include <string_view>

namespace webhost::page {

enum class ControlKind { Label, Button, Image, Line };
constexpr int noColour = -1; // the platform's default for that role

struct Rect {
    int x = 0, y = 0, width = 0, height = 0; // pixels of the client area
};

// `name` and a control's name are the screen's and the control's own ("meslabel1(3)"), for the page's
// markup: what a test or an inspector reads; the player sees the caption.
void createWindow(int window, const std::string& name, const std::string& caption, int widthPx, int heightPx);
void setWindow(int window, bool visible, int backRgb);
void destroyWindow(int window);

void createControl(int window, int control, ControlKind kind, const std::string& name);
// `toCome`: the rest of a line being typed, after `text`: laid out but not shown, so that each letter
// shows where the whole line puts it.
void setLabel(int control, const Rect& rect, bool visible, const std::string& text, std::string_view toCome, int fontPx,
              bool centre, bool opaque, int backRgb, int foreRgb);
void setButton(int control, const Rect& rect, bool visible, const std::string& text, int fontPx, bool enabled);
// `picture` empty: none. The page shows name.gif, or name@2x.gif on a screen of two device pixels a pixel.
void setImage(int control, const Rect& rect, bool visible, const std::string& picture, int pictureWidthPx,
              int pictureHeightPx);
// A line in its box: its ends in pixels from the box's corner.
void setLine(int control, const Rect& box, bool visible, int x1, int y1, int x2, int y2);

// What assistive technology is told of a window (`id` a window's number: the window itself, where it
// takes clicks) or of a control, as the runtime words it (runtime/spoken.h).
void setSpoken(int id, const rt::Spoken& spoken);
// The keyboard's focus: on `id` (a control, or the window itself), or on nothing (0); `shown` draws
// its frame, which only a key does.
void setFocus(int window, int id, bool shown);
// Said once by a screen reader, politely, without moving the focus.
void announce(const std::string& text);

// Message boxes stack: depth 1 is the first, a box opened from inside it is depth 2.
void openBox(int depth, const std::string& title, const std::string& text);
void closeBox(int depth);

struct Input {
    enum class Kind { None, Press, Release, Close, BoxClosed, Key };
    Kind kind = Kind::None;
    std::optional<rt::Key> key; // Kind::Key: which
    int target = 0;             // the window, or the box's depth
    double xPx = 0;             // in the window's client area, at its design size whatever the page's zoom
    double yPx = 0;
    double timeMs = 0; // real time of the press
};
// The oldest input not yet taken, or Kind::None.
Input takeInput();
// Sleeps until an input arrives or `ms` have passed (ms < 0: until an input); the page stays live.
void waitForInput(double ms);
// The program is over; `status` as the desktop program's exit status.
void programEnded(int status);

} // namespace webhost::page
