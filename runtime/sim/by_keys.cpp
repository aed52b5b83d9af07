// The simulation's player without a mouse: every click a test asks for is made by keys.

#include "runtime/check.h"
#include "runtime/sim/simulation.h"

#include <cstdlib>

namespace rt {
namespace {

// Measures how far apart two rectangles are as the sum of the horizontal and vertical gaps between
// their centres: centres at (100, 50) and (160, 10) give 60 + 40 = 100.
long distance(const Rect& a, const Rect& b)
{
    return std::labs(static_cast<long>(a.left + a.width / 2) - (b.left + b.width / 2)) +
           std::labs(static_cast<long>(a.top + a.height / 2) - (b.top + b.height / 2));
}

} // namespace

void Simulation::press(std::string_view screenName, Key key)
{
    // Counted before delivery, so a key the manager drops still counts as pressed.
    ++m_keysPressed[key];
    m_manager.deliverKey(screen(screenName), key);
}

int Simulation::keysPressed(Key key) const
{
    const auto found = m_keysPressed.find(key);
    return found == m_keysPressed.end() ? 0 : found->second;
}

void Simulation::announce(Screen& screen, const std::string& text)
{
    m_announcements.push_back(screen.name() + ": " + text);
}

bool Simulation::reachByArrows(Screen& target, const FocusStop& want)
{
    // Arrows need a focused control to start from and a control to aim at; the window as either
    // end falls back to Tab.
    const std::optional<FocusStop>& at = target.keyFocus().stop();
    if (!at || !at->control || !want.control)
        return false;
    const Rect goal = want.control->rect();
    // Each arrow must bring the focus nearer; a grid's rows and columns lead there in a few.
    for (int step = 0; step < 16 && *target.keyFocus().stop() != want; ++step) {
        const Rect here = target.keyFocus().stop()->control->rect();
        const int dx = (goal.left + goal.width / 2) - (here.left + here.width / 2);
        const int dy = (goal.top + goal.height / 2) - (here.top + here.height / 2);
        // Steps along the axis with the larger gap: dx = -300, dy = 120 presses Left.
        const Key arrow =
            std::abs(dx) >= std::abs(dy) ? (dx > 0 ? Key::Right : Key::Left) : (dy > 0 ? Key::Down : Key::Up);
        const long before = distance(here, goal);
        press(target.name(), arrow);
        const std::optional<FocusStop>& now = target.keyFocus().stop();
        // Gives up as soon as an arrow fails to bring the focus strictly nearer, so a grid edge or
        // a gap cannot loop.
        if (!now || !now->control || distance(now->control->rect(), goal) >= before)
            return false;
    }
    return *target.keyFocus().stop() == want;
}

void Simulation::clickByKeys(Screen& target, Control* control, bool twice)
{
    const FocusStop want{control};
    // What keys cannot reach is logged as missed and not clicked.
    if (!isFocusStop(target, want)) {
        m_missedByKeys.push_back(target.name() + ": " + (control ? control->displayName() : std::string("the window")));
        return;
    }
    if (target.keyFocus().stop() != want && !reachByArrows(target, want)) {
        const std::size_t stops = focusStops(target).size();
        // One more Tab than there are stops goes round once from any starting stop.
        for (std::size_t tab = 0; tab <= stops && target.keyFocus().stop() != want; ++tab)
            press(target.name(), Key::Next);
    }
    RT_CHECK(target.keyFocus().stop() == want, "Tab goes round every stop of a window");
    press(target.name(), twice ? Key::PressTwice : Key::Press);
}

} // namespace rt
