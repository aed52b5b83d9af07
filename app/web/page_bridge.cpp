#include "app/web/page_bridge.h"

#include "runtime/check.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string_view>

// Each call goes to the GamePage object the page put on this run's Module (run.js, game_page.js).
// clang-format off
EM_JS(void, rinne_create_window, (int window, const char* name, const char* caption, int width, int height), {
    Module.page.createWindow(window, UTF8ToString(name), UTF8ToString(caption), width, height);
});
EM_JS(void, rinne_set_window, (int window, int visible, int back), {
    Module.page.setWindow(window, !!visible, back);
});
EM_JS(void, rinne_destroy_window, (int window), { Module.page.destroyWindow(window); });
EM_JS(void, rinne_create_control, (int window, int control, const char* kind, const char* name), {
    Module.page.createControl(window, control, UTF8ToString(kind), UTF8ToString(name));
});
EM_JS(void, rinne_set_label, (int control, int x, int y, int w, int h, int visible, const char* text,
                              const char* toCome, int toComeBytes, int fontPx, int centre, int opaque, int back,
                              int fore), {
    Module.page.setLabel(control, x, y, w, h, !!visible, UTF8ToString(text), UTF8ToString(toCome, toComeBytes), fontPx,
                         !!centre, !!opaque, back, fore);
});
EM_JS(void, rinne_set_button, (int control, int x, int y, int w, int h, int visible, const char* text, int fontPx,
                               int enabled), {
    Module.page.setButton(control, x, y, w, h, !!visible, UTF8ToString(text), fontPx, !!enabled);
});
EM_JS(void, rinne_set_image, (int control, int x, int y, int w, int h, int visible, const char* picture, int pw,
                              int ph), {
    Module.page.setImage(control, x, y, w, h, !!visible, UTF8ToString(picture), pw, ph);
});
EM_JS(void, rinne_set_line, (int control, int x, int y, int w, int h, int visible, int x1, int y1, int x2, int y2), {
    Module.page.setLine(control, x, y, w, h, !!visible, x1, y1, x2, y2);
});
EM_JS(void, rinne_open_box, (int depth, const char* title, const char* text), {
    Module.page.openBox(depth, UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, rinne_set_spoken, (int id, const char* role, const char* name, const char* description), {
    Module.page.setSpoken(id, UTF8ToString(role), UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, rinne_set_focus, (int window, int id, int shown), { Module.page.setFocus(window, id, !!shown); });
EM_JS(void, rinne_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
EM_JS(void, rinne_close_box, (int depth), { Module.page.closeBox(depth); });
EM_JS(int, rinne_take_input, (char* kind, int kindBytes, char* key, int keyBytes, double* out), {
    const input = Module.page.takeInput();
    if (!input)
        return 0;
    stringToUTF8(input.kind, kind, kindBytes);
    stringToUTF8(input.key || "", key, keyBytes);
    HEAPF64[(out >> 3) + 0] = input.target;
    HEAPF64[(out >> 3) + 1] = input.x || 0;
    HEAPF64[(out >> 3) + 2] = input.y || 0;
    HEAPF64[(out >> 3) + 3] = input.time || 0;
    return 1;
});
EM_ASYNC_JS(void, rinne_wait_for_input, (double ms), { await Module.page.waitForInput(ms); });
EM_JS(void, rinne_program_ended, (int status), { Module.page.programEnded(status); });
// clang-format on

namespace webhost::page {
namespace {

// A value of the program's and the name the page knows it by. The bridge's tables are written once here;
// tests/web/bridge.test.mjs holds the page to them.
template <typename T> struct Named {
    T value;
    const char* name;
};

// The page's controls' class names, and the inputs it queues.
constexpr Named<ControlKind> controlKindNames[] = {{ControlKind::Label, "label"},
                                                   {ControlKind::Button, "button"},
                                                   {ControlKind::Image, "image"},
                                                   {ControlKind::Line, "line"}};

constexpr Named<Input::Kind> inputKindNames[] = {{Input::Kind::Press, "press"},
                                                 {Input::Kind::Release, "release"},
                                                 {Input::Kind::Close, "close"},
                                                 {Input::Kind::BoxClosed, "boxClosed"},
                                                 {Input::Kind::Key, "key"}};

// The page's names of the game's keys (game_page.js maps the browser's keys onto them).
constexpr Named<rt::Key> keyNames[] = {{rt::Key::Next, "next"},
                                       {rt::Key::Previous, "previous"},
                                       {rt::Key::Left, "left"},
                                       {rt::Key::Right, "right"},
                                       {rt::Key::Up, "up"},
                                       {rt::Key::Down, "down"},
                                       {rt::Key::Press, "press"},
                                       {rt::Key::PressTwice, "pressTwice"},
                                       {rt::Key::ReadClock, "readClock"}};

// What assistive technology takes each role for: the page gives it the matching ARIA.
constexpr Named<rt::Role> roleNames[] = {{rt::Role::Button, "button"},
                                         {rt::Role::Text, "text"},
                                         {rt::Role::Picture, "picture"},
                                         {rt::Role::Hidden, "hidden"}};

// Every value the program sends has a name on the page.
template <typename T, std::size_t N> const char* nameIn(const Named<T> (&table)[N], T value)
{
    for (const Named<T>& known : table) {
        if (known.value == value)
            return known.name;
    }
    RT_CHECK(false, "every value the program sends has a name on the page");
    return "";
}

// The page queues only names the program knows.
template <typename T, std::size_t N> T valueIn(const Named<T> (&table)[N], std::string_view name)
{
    for (const Named<T>& known : table) {
        if (known.name == name)
            return known.value;
    }
    RT_CHECK(false, "the page queued a name the host does not know");
    return table[0].value;
}

} // namespace

void createWindow(int window, const std::string& name, const std::string& caption, int widthPx, int heightPx)
{
    rinne_create_window(window, name.c_str(), caption.c_str(), widthPx, heightPx);
}

void setWindow(int window, bool visible, int backRgb)
{
    rinne_set_window(window, visible, backRgb);
}

void destroyWindow(int window)
{
    rinne_destroy_window(window);
}

void createControl(int window, int control, ControlKind kind, const std::string& name)
{
    rinne_create_control(window, control, nameIn(controlKindNames, kind), name.c_str());
}

void setLabel(int control, const Rect& r, bool visible, const std::string& text, std::string_view toCome, int fontPx,
              bool centre, bool opaque, int backRgb, int foreRgb)
{
    rinne_set_label(control, r.x, r.y, r.width, r.height, visible, text.c_str(), toCome.data(),
                    static_cast<int>(toCome.size()), fontPx, centre, opaque, backRgb, foreRgb);
}

void setButton(int control, const Rect& r, bool visible, const std::string& text, int fontPx, bool enabled)
{
    rinne_set_button(control, r.x, r.y, r.width, r.height, visible, text.c_str(), fontPx, enabled);
}

void setImage(int control, const Rect& r, bool visible, const std::string& picture, int pictureWidthPx,
              int pictureHeightPx)
{
    rinne_set_image(control, r.x, r.y, r.width, r.height, visible, picture.c_str(), pictureWidthPx, pictureHeightPx);
}

void setLine(int control, const Rect& box, bool visible, int x1, int y1, int x2, int y2)
{
    rinne_set_line(control, box.x, box.y, box.width, box.height, visible, x1, y1, x2, y2);
}

void openBox(int depth, const std::string& title, const std::string& text)
{
    rinne_open_box(depth, title.c_str(), text.c_str());
}

void setSpoken(int id, const rt::Spoken& spoken)
{
    rinne_set_spoken(id, nameIn(roleNames, spoken.role), spoken.name.c_str(), spoken.description.c_str());
}

void setFocus(int window, int id, bool shown)
{
    rinne_set_focus(window, id, shown);
}

void announce(const std::string& text)
{
    rinne_announce(text.c_str());
}

void closeBox(int depth)
{
    rinne_close_box(depth);
}

Input takeInput()
{
    char kind[16] = {};
    char key[16] = {};
    double fields[4] = {};
    Input input;
    if (!rinne_take_input(kind, sizeof kind, key, sizeof key, fields))
        return input;
    input.kind = valueIn(inputKindNames, kind);
    if (input.kind == Input::Kind::Key)
        input.key = valueIn(keyNames, key);
    input.target = static_cast<int>(fields[0]);
    input.xPx = fields[1];
    input.yPx = fields[2];
    input.timeMs = fields[3];
    return input;
}

void waitForInput(double ms)
{
    rinne_wait_for_input(ms);
}

void programEnded(int status)
{
    rinne_program_ended(status);
}

} // namespace webhost::page
