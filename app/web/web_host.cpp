#include "app/web/web_host.h"

#include "runtime/screen.h"
#include "runtime/spoken.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace webhost {
namespace {

page::Rect pixelRect(const rt::Rect& twips)
{
    const rt::Rect r = rt::toPixels(twips);
    return {r.left, r.top, r.width, r.height};
}

int rgbOf(const rt::Colour& colour)
{
    return colour ? (colour->r << 16 | colour->g << 8 | colour->b) : page::noColour;
}

} // namespace

WebHost::WebHost(double speed) : m_speed(speed), m_originMs(emscripten_get_now()) {}

WebHost::~WebHost() = default;

void WebHost::attach(rt::ScreenManager& manager)
{
    m_manager = &manager;
    m_pointer = std::make_unique<Pointer>(manager);
}

double WebHost::realMs() const
{
    return emscripten_get_now() - m_originMs;
}

std::int64_t WebHost::nowMs() const
{
    if (m_replaying)
        return m_replayMs;
    return m_speed.gameMs(realMs());
}

void WebHost::run()
{
    const bool never = false;
    loop(never);
}

void WebHost::loop(const bool& done)
{
    while (!done && !m_stopped) {
        if (m_replaying)
            replayLoop(done);
        else
            playerLoop(done);
    }
}

void WebHost::playerLoop(const bool& done)
{
    while (!done && !m_stopped) {
        const page::Input input = page::takeInput();
        if (input.kind != page::Input::Kind::None) {
            handle(input);
            continue;
        }
        const std::optional<std::int64_t> due = m_manager->nextDueMs();
        if (due && *due <= nowMs()) {
            m_manager->runDueTimers();
            continue;
        }
        page::waitForInput(due ? std::ceil(m_speed.realMs(static_cast<double>(*due - nowMs()))) : -1.0);
    }
}

void WebHost::handle(const page::Input& input)
{
    using Kind = page::Input::Kind;
    if (input.kind == Kind::BoxClosed) {
        if (!m_boxes.empty() && input.target == static_cast<int>(m_boxes.size()))
            *m_boxes.back().closed = true;
        return;
    }
    const auto found = m_screens.find(input.target);
    if (found == m_screens.end())
        return; // a window that has just gone
    rt::Screen& screen = *found->second;
    switch (input.kind) {
    case Kind::Press: m_pointer->press(screen, input.xPx, input.yPx, input.timeMs); break;
    case Kind::Release: m_pointer->release(screen, input.xPx, input.yPx); break;
    case Kind::Close: m_manager->requestClose(screen); break;
    case Kind::Key: m_manager->deliverKey(screen, *input.key); break;
    default: break;
    }
}

rt::ReplayOutcome WebHost::replay(const rt::Recording& recording)
{
    m_script = std::make_unique<rt::ReplayScript>(recording, *m_manager);
    m_replaying = true;
    if (!recording.events.empty())
        m_replayOriginMs = m_replayMs = recording.events.msAt(0);
    m_originMs = emscripten_get_now();
    run();
    const rt::ReplayOutcome outcome = m_script->outcome();
    // The script lets go of the manager's journal as it goes: now, while the manager is still there.
    m_script.reset();
    return outcome;
}

rt::ReplayOutcome WebHost::resume(const rt::Recording& recording, rt::Journal& journal)
{
    m_quiet = true;
    m_resumeJournal = &journal;
    m_script = std::make_unique<rt::ReplayScript>(recording, *m_manager);
    m_script->onEvent([&journal](const rt::JournalEvent& event) { journal.record(event); });
    m_replaying = true;
    run();
    const rt::ReplayOutcome outcome = m_script->outcome();
    m_script.reset(); // and with it the journal the player's inputs went to
    return outcome;
}

void WebHost::goLive()
{
    m_replaying = false;
    m_quiet = false;
    m_manager->setJournal(m_resumeJournal);
    // Game time goes on from the last event kept: the time the page was not running does not count.
    m_originMs = emscripten_get_now() - m_speed.realMs(static_cast<double>(m_replayMs));
    for (rt::Screen* screen : std::exchange(m_undrawn, {}))
        createWindow(*screen);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        page::openBox(static_cast<int>(i + 1), m_boxes[i].title, m_boxes[i].text);
        m_boxes[i].drawn = true;
    }
}

// The recording's inputs in place of the player's: each is delivered once its game time comes round;
// a recorded box close ends the box loop it belongs to. The end of the recording or its first difference
// ends the replay: m_stopped ends every loop, the boxes' too.
void WebHost::replayLoop(const bool& done)
{
    while (!done && !m_stopped) {
        const rt::ReplayStep next = m_script->nextStep();
        if (next.action == rt::ReplayStep::Action::Stop) {
            if (m_resumeJournal && !m_script->divergence())
                goLive();
            else
                m_stopped = true;
            return;
        }
        const double waitMs = m_speed.realMs(static_cast<double>(next.ms - m_replayOriginMs)) - realMs();
        if (waitMs > 0 && !m_quiet) {
            page::waitForInput(std::ceil(waitMs));
            while (page::takeInput().kind != page::Input::Kind::None) {
                // the viewer's clicks and closes have no say in a replay
            }
            continue;
        }
        m_replayMs = next.ms;
        if (next.action == rt::ReplayStep::Action::CloseBox) {
            *m_boxes.back().closed = true; // the manager reports the close once the box has gone
            return;
        }
        m_script->deliverNext();
        if (m_script->divergence())
            m_stopped = true;
    }
}

void WebHost::createWindow(rt::Screen& screen)
{
    if (m_quiet) {
        m_undrawn.push_back(&screen);
        return;
    }
    const int window = m_nextId++;
    const rt::WindowDesign& design = screen.window();
    m_windowIds[&screen] = window;
    m_screens[window] = &screen;
    page::createWindow(window, screen.name(), design.caption, design.clientWidthPx, design.clientHeightPx);
    // Created back to front, so later controls paint over earlier ones; the page keeps buttons on top.
    for (rt::Control* control : screen.controls()) {
        page::ControlKind kind;
        switch (control->kind()) {
        case rt::ControlKind::Label: kind = page::ControlKind::Label; break;
        case rt::ControlKind::CommandButton: kind = page::ControlKind::Button; break;
        case rt::ControlKind::Image: kind = page::ControlKind::Image; break;
        case rt::ControlKind::Line: kind = page::ControlKind::Line; break;
        case rt::ControlKind::Timer: continue;
        }
        const int id = m_nextId++;
        m_controlIds[control] = id;
        page::createControl(window, id, kind, control->displayName());
        controlChanged(*control);
    }
    windowChanged(screen);
}

void WebHost::destroyWindow(rt::Screen& screen)
{
    std::erase(m_undrawn, &screen);
    const auto found = m_windowIds.find(&screen);
    if (found == m_windowIds.end())
        return;
    for (const rt::Control* control : screen.controls())
        m_controlIds.erase(control);
    m_screens.erase(found->second);
    page::destroyWindow(found->second);
    m_windowIds.erase(found);
    m_pointer->forget();
}

void WebHost::windowChanged(rt::Screen& screen)
{
    const auto found = m_windowIds.find(&screen);
    if (found == m_windowIds.end())
        return;
    page::setWindow(found->second, screen.visible(), rgbOf(screen.backColor()));
    page::setSpoken(found->second, rt::spokenOf(screen));
}

void WebHost::focusChanged(rt::Screen& screen)
{
    const auto found = m_windowIds.find(&screen);
    if (found == m_windowIds.end())
        return;
    // What pressing the window does changes as its story goes: told afresh as it gets focus.
    page::setSpoken(found->second, rt::spokenOf(screen));
    const rt::KeyFocus& focus = screen.keyFocus();
    int id = 0;
    if (focus.stop()) {
        const auto control = m_controlIds.find(focus.stop()->control);
        id = control != m_controlIds.end() ? control->second : found->second;
    }
    page::setFocus(found->second, id, focus.shown());
}

void WebHost::announce(rt::Screen& /*screen*/, const std::string& text)
{
    if (!m_quiet)
        page::announce(text);
}

void WebHost::controlChanged(rt::Control& control)
{
    const auto found = m_controlIds.find(&control);
    if (found == m_controlIds.end())
        return;
    const int id = found->second;
    page::setSpoken(id, rt::spokenOf(control));
    switch (control.kind()) {
    case rt::ControlKind::Label: {
        const auto& label = static_cast<const rt::Label&>(control);
        page::setLabel(id, pixelRect(label.rect()), label.visible(), label.caption(), label.lettersToCome(),
                       label.font().pixels(), label.alignment() == rt::Alignment::Centre, label.isOpaque(),
                       rgbOf(label.backColor()), label.foreColor() ? rgbOf(label.foreColor()) : 0);
        break;
    }
    case rt::ControlKind::CommandButton: {
        const auto& button = static_cast<const rt::CommandButton&>(control);
        page::setButton(id, pixelRect(button.rect()), button.visible(), button.caption(), button.font().pixels(),
                        button.isEnabled());
        break;
    }
    case rt::ControlKind::Image: {
        const auto& image = static_cast<const rt::Image&>(control);
        const rt::Picture picture = image.picture();
        page::setImage(id, pixelRect(image.rect()), image.visible(),
                       picture ? m_manager->language().pictureName(picture->name) : std::string(),
                       picture ? picture->widthPx : 0, picture ? picture->heightPx : 0);
        break;
    }
    case rt::ControlKind::Line: {
        const auto& line = static_cast<const rt::Line&>(control);
        const rt::Line::InPixels drawn = line.inPixels();
        page::setLine(id, {drawn.span.left, drawn.span.top, drawn.span.width, drawn.span.height}, line.visible(),
                      drawn.x1, drawn.y1, drawn.x2, drawn.y2);
        break;
    }
    case rt::ControlKind::Timer: break;
    }
}

void WebHost::showMessageBox(rt::Screen& /*opener*/, const std::string& text, const std::string& title)
{
    // Once the program is over (or the replay has stopped), boxes opened on the way out return at once.
    if (m_stopped)
        return;
    bool closed = false;
    m_boxes.push_back({&closed, title, text, !m_quiet});
    m_pointer->forget(); // the box takes the mouse: a press under way ends in it
    const int depth = static_cast<int>(m_boxes.size());
    if (!m_quiet)
        page::openBox(depth, title, text);
    loop(closed);
    if (m_boxes.back().drawn)
        page::closeBox(depth);
    m_boxes.pop_back();
}

} // namespace webhost
