#include "app/web/pointer.h"

#include "runtime/screen.h"

#include <cmath>

namespace webhost {
namespace {

int twips(double px)
{
    return static_cast<int>(std::floor(px)) * rt::twipsPerPixel;
}

bool inside(const rt::Screen& screen, const rt::Control* control, double xPx, double yPx)
{
    if (control)
        return control->rect().contains(twips(xPx), twips(yPx));
    const rt::WindowDesign& window = screen.window();
    return xPx >= 0 && yPx >= 0 && xPx < window.clientWidthPx && yPx < window.clientHeightPx;
}

} // namespace

void Pointer::press(rt::Screen& screen, double xPx, double yPx, double timeMs)
{
    rt::Control* control = screen.controlAt(twips(xPx), twips(yPx));
    const Press now{&screen, control, xPx, yPx, timeMs};
    const bool isDouble = m_lastPress && m_lastPress->screen == &screen &&
                          timeMs - m_lastPress->timeMs < doubleClickMs &&
                          std::fabs(xPx - m_lastPress->xPx) <= doubleClickDistancePx &&
                          std::fabs(yPx - m_lastPress->yPx) <= doubleClickDistancePx;
    m_swallowRelease = false;
    m_pressed = now;
    if (!isDouble) {
        m_lastPress = now;
        return;
    }
    // After a double click the next press starts afresh, as on the desktop.
    m_lastPress.reset();
    if (control && control->kind() == rt::ControlKind::CommandButton)
        return; // a button takes the second press as a press: its release clicks again
    m_swallowRelease = true;
    m_pressed.reset();
    m_manager.deliverDblClick(screen, control);
}

void Pointer::release(rt::Screen& screen, double xPx, double yPx)
{
    const std::optional<Press> pressed = m_pressed;
    m_pressed.reset();
    if (m_swallowRelease) {
        m_swallowRelease = false;
        return;
    }
    if (!pressed || pressed->screen != &screen)
        return;
    // The control pressed takes the release wherever it happens; it clicks only if still over it.
    if (inside(screen, pressed->control, xPx, yPx))
        m_manager.deliverClick(screen, pressed->control);
}

} // namespace webhost
