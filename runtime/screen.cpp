/*
 * Builds a screen's controls from its layout and finds them by name and index, passing everything
 * else to the ScreenManager that owns the screen. m_controls owns the controls, keyed by (name,
 * index), while m_order keeps raw pointers in layout order for hit testing. Loads, shows, unloads,
 * announcements and change notices reach the manager or host only while the screen is alive; on a
 * dead screen, other() returns a detached copy instead. Texts are translated through the manager's
 * language, keyed by the screen's name.
 */
#include "runtime/screen.h"

#include "runtime/check.h"
#include "runtime/language.h"
#include "runtime/screen_manager.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"
#include "runtime/ui_host.h"

namespace rt {
namespace {

std::unique_ptr<Control> makeControl(Screen& screen, const ControlDesign& design)
{
    switch (design.kind) {
    case ControlKind::Label: {
        auto control = std::make_unique<Label>(screen, design.name, design.index);
        control->setCaption(std::string(screen.translated(design.caption)));
        control->setFont(design.font);
        control->setBackColor(design.backColor);
        control->setForeColor(design.foreColor);
        control->setOpaque(design.opaque);
        control->setAlignment(design.alignment);
        Rect rect = design.rect;
        // Only labels use translatedWidth, and only in a language other than Japanese; a value of
        // 0 or less keeps the design width.
        if (design.translatedWidth > 0 && &screen.language() != &japanese())
            rect.width = design.translatedWidth;
        control->setRect(rect);
        return control;
    }
    case ControlKind::CommandButton: {
        auto control = std::make_unique<CommandButton>(screen, design.name, design.index);
        control->setCaption(std::string(screen.translated(design.caption)));
        control->setEnabled(design.enabled);
        control->setFont(design.font);
        control->setRect(design.rect);
        return control;
    }
    case ControlKind::Image: {
        auto control = std::make_unique<Image>(screen, design.name, design.index);
        control->setRect(design.rect);
        // An empty picture name leaves the image without a picture.
        if (!design.picture.empty())
            control->setPicture(picture(design.picture));
        return control;
    }
    case ControlKind::Timer: {
        auto control = std::make_unique<Timer>(screen, design.name, design.index);
        control->setInterval(design.intervalMs);
        control->setEnabled(design.enabled);
        return control;
    }
    case ControlKind::Line: {
        auto control = std::make_unique<Line>(screen, design.name, design.index);
        control->setEnds(design.x1, design.y1, design.x2, design.y2);
        return control;
    }
    }
    RT_CHECK(false, "unknown control kind");
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Image: return "Image";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Line: return "Line";
    }
    return "?";
}

} // namespace

Screen::Screen(ScreenManager& manager, std::string name, WindowDesign window, const Layout& layout)
    : m_manager(manager), m_name(std::move(name)), m_window(std::move(window))
{
    // The caption is translated once, here, in whatever language the manager holds at
    // construction.
    m_window.caption = translated(m_window.caption);
    for (const ControlDesign& design : layout) {
        auto control = makeControl(*this, design);
        // Visibility is applied from the design here for every kind, not inside makeControl.
        control->setVisible(design.visible);
        Control* raw = control.get();
        // A duplicate (name, index) fails the check. raw is taken before the move so the message
        // can still name the control.
        const bool added = m_controls.emplace(std::make_pair(design.name, design.index), std::move(control)).second;
        RT_CHECK(added, "%s declares %s twice", m_name.c_str(), raw->displayName().c_str());
        // Later entries count as being on top in controlAt.
        m_order.push_back(raw);
    }
}

Screen::~Screen() = default;

void Screen::setBackColor(Colour colour)
{
    m_window.backColor = colour;
    // The host hears of the change only in Loaded or Unloading; in other states only the stored
    // colour changes.
    if (m_state == State::Loaded || m_state == State::Unloading)
        m_manager.host().windowChanged(*this);
}

Control* Screen::find(std::string_view name, int index) const
{
    const auto found = m_controls.find(std::make_pair(std::string(name), index));
    // An absent name or index gives nullptr rather than failing.
    return found == m_controls.end() ? nullptr : found->second.get();
}

template <class T> T& Screen::typed(std::string_view name, int index, ControlKind kind)
{
    Control* control = find(name, index);
    // A missing control and a control of another kind fail with the same message.
    RT_CHECK(control && control->kind() == kind, "%s has no %s %.*s(%d)", m_name.c_str(), kindName(kind),
             static_cast<int>(name.size()), name.data(), index);
    return static_cast<T&>(*control);
}

Label& Screen::label(std::string_view name, int index)
{
    return typed<Label>(name, index, ControlKind::Label);
}
CommandButton& Screen::button(std::string_view name, int index)
{
    return typed<CommandButton>(name, index, ControlKind::CommandButton);
}
Image& Screen::image(std::string_view name, int index)
{
    return typed<Image>(name, index, ControlKind::Image);
}
Timer& Screen::timer(std::string_view name, int index)
{
    return typed<Timer>(name, index, ControlKind::Timer);
}
Line& Screen::line(std::string_view name, int index)
{
    return typed<Line>(name, index, ControlKind::Line);
}

template <class T> ControlArray<T> Screen::typedArray(std::string_view name, int count, ControlKind kind)
{
    std::vector<T*> elements;
    // Every index from 0 to count-1 must exist with the right kind. The total count of controls
    // with that name must then equal count, so asking for 3 from a layout holding indices 0, 1, 2
    // and 5 fails with "declares 4".
    for (int index = 0; index < count; ++index)
        elements.push_back(&typed<T>(name, index, kind));
    int declared = 0;
    for (const auto& [key, control] : m_controls)
        declared += key.first == name ? 1 : 0;
    RT_CHECK(declared == count, "%s declares %d controls %.*s, not %d", m_name.c_str(), declared,
             static_cast<int>(name.size()), name.data(), count);
    return ControlArray<T>(std::move(elements));
}

ControlArray<Label> Screen::labels(std::string_view name, int count)
{
    return typedArray<Label>(name, count, ControlKind::Label);
}
ControlArray<CommandButton> Screen::buttons(std::string_view name, int count)
{
    return typedArray<CommandButton>(name, count, ControlKind::CommandButton);
}
ControlArray<Image> Screen::images(std::string_view name, int count)
{
    return typedArray<Image>(name, count, ControlKind::Image);
}
ControlArray<Timer> Screen::timers(std::string_view name, int count)
{
    return typedArray<Timer>(name, count, ControlKind::Timer);
}
ControlArray<Line> Screen::lines(std::string_view name, int count)
{
    return typedArray<Line>(name, count, ControlKind::Line);
}

Control* Screen::controlAt(int xTwips, int yTwips) const
{
    auto takesClicks = [&](const Control* control) {
        // Only a visible control whose rect contains the point can take the click.
        return control->visible() && control->rect().contains(xTwips, yTwips);
    };
    // Two passes, each from the last-declared control backward. A visible button under the point
    // wins over labels and images, even if declared earlier. Timers and lines are never returned,
    // and images that let clicks through are skipped, so a label beneath one can be hit.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        if ((*it)->kind() == ControlKind::CommandButton && takesClicks(*it))
            return *it;
    }
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const ControlKind kind = (*it)->kind();
        if (kind == ControlKind::Image && static_cast<const Image*>(*it)->letsClicksThrough())
            continue;
        if ((kind == ControlKind::Label || kind == ControlKind::Image) && takesClicks(*it))
            return *it;
    }
    return nullptr;
}

Screen& Screen::other(std::string_view name)
{
    // A screen that is no longer alive asks for a detached copy instead of loading the target.
    if (isAlive())
        return m_manager.loadScreen(name);
    return m_manager.detachedCopy(name);
}

void Screen::handOver(std::string_view target, const std::function<void(Screen&)>& carry)
{
    m_manager.handOver(*this, target, carry);
}

void Screen::show()
{
    if (isAlive())
        m_manager.showScreen(m_name);
}

void Screen::unloadOther(std::string_view name)
{
    if (isAlive())
        m_manager.unloadScreen(name);
}

void Screen::msgBox(const BoxMessage& message)
{
    // Text and title are both translated under this screen's name before the manager gets them.
    m_manager.messageBox(*this, std::string(translated(message.text)), std::string(translated(message.title)));
}

void Screen::announce(const std::string& text)
{
    // Empty text is never announced.
    if (isAlive() && !text.empty())
        m_manager.host().announce(*this, text);
}

std::string Screen::spokenClock() const
{
    return say(*this, spokenWords.clockNotRunning);
}

std::string_view Screen::translated(std::string_view original) const
{
    // Passing the screen's name lets the same original translate differently on different screens.
    return language().translate(original, m_name);
}

const Language& Screen::language() const
{
    return m_manager.language();
}

RandomSource& Screen::random()
{
    return m_manager.random();
}

void Screen::controlChanged(Control& control)
{
    // Control changes reach the host only while the screen is alive.
    if (isAlive())
        m_manager.host().controlChanged(control);
}

} // namespace rt
