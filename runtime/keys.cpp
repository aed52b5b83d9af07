/*
 * Decides which controls keyboard focus can land on, and moves focus among them. A stop is a
 * visible control that takes clicks and is the topmost control at its own centre. The window
 * itself is also a stop (a null control) when it has a click or double-click handler. focusStops
 * puts the window first, then the controls in rows from top to bottom, each row from left to
 * right. stepThrough walks that order forward or back, and stepToward picks the nearest stop in an
 * arrow's direction.
 */
#include "runtime/keys.h"

#include "runtime/check.h"
#include "runtime/screen.h"
#include "runtime/spoken.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace rt {
namespace {

bool takesClicks(const Control& control)
{
    // A button needs to be enabled and to have a click handler. Timers and lines never take focus.
    switch (control.kind()) {
    case ControlKind::CommandButton: {
        const auto& button = static_cast<const CommandButton&>(control);
        return button.isEnabled() && button.clickHandler();
    }
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        // A clickable label that shows no words has nothing to say either: the story's empty line slots
        // and its lines of blanks answer a click as the window around them does, and the window is a
        // stop of its own.
        if (!hasWords(label.caption()) && !label.speech())
            return false;
        return label.clickHandler() || label.dblClickHandler();
    }
    case ControlKind::Image: {
        const auto& image = static_cast<const Image&>(control);
        return image.clickHandler() || image.dblClickHandler();
    }
    case ControlKind::Timer:
    case ControlKind::Line: return false;
    }
    return false;
}

int centreX(const Rect& r)
{
    return r.left + r.width / 2;
}
int centreY(const Rect& r)
{
    return r.top + r.height / 2;
}

} // namespace

bool isFocusStop(const Screen& screen, const FocusStop& stop)
{
    if (!stop.control) {
        const Clickable& form = screen.form();
        return form.clickHandler() || form.dblClickHandler();
    }
    const Control& control = *stop.control;
    if (!control.visible() || !takesClicks(control))
        return false;
    // Only what the mouse reaches: a control under a title card waits until the card has gone.
    const Rect& r = control.rect();
    return screen.controlAt(centreX(r), centreY(r)) == &control;
}

std::vector<FocusStop> focusStops(const Screen& screen)
{
    std::vector<FocusStop> stops;
    for (Control* control : screen.controls()) {
        if (isFocusStop(screen, {control}))
            stops.push_back({control});
    }
    // Rows: a control belongs to the row above while its top is above that row's first centre.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const FocusStop& a, const FocusStop& b) { return a.control->top() < b.control->top(); });
    std::vector<FocusStop> ordered;
    for (std::size_t start = 0; start < stops.size();) {
        // For example, a first control at top 0 and height 100 has its centre at 50, so a control
        // at top 40 joins its row and one at top 100 starts the next row.
        const int rowBottom = centreY(stops[start].control->rect());
        std::size_t end = start + 1;
        while (end < stops.size() && stops[end].control->top() < rowBottom)
            ++end;
        std::vector<FocusStop> row(stops.begin() + static_cast<std::ptrdiff_t>(start),
                                   stops.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [](const FocusStop& a, const FocusStop& b) { return a.control->left() < b.control->left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        start = end;
    }
    // The window goes first when it is a stop. stepToward skips it, because it has no rectangle.
    if (isFocusStop(screen, {nullptr}))
        ordered.insert(ordered.begin(), FocusStop{nullptr});
    return ordered;
}

std::optional<FocusStop> stepThrough(const Screen& screen, std::optional<FocusStop> from, std::optional<Rect> goneFrom,
                                     bool forward)
{
    const std::vector<FocusStop> stops = focusStops(screen);
    if (stops.empty())
        return std::nullopt;
    const auto here = from ? std::find(stops.begin(), stops.end(), *from) : stops.end();
    std::ptrdiff_t index = 0;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    if (here != stops.end()) {
        // Wraps around: forward from the last stop gives 0. Going backward adds count - 1 instead
        // of subtracting one, so the remainder never goes negative.
        index = (here - stops.begin() + (forward ? 1 : count - 1)) % count;
    } else if (goneFrom) {
        const Rect& at = *goneFrom;
        auto after = [&](const FocusStop& stop) {
            if (!stop.control)
                return false;
            const Rect& r = stop.control->rect();
            return r.top > at.top || (r.top == at.top && r.left > at.left);
        };
        // This finds the first stop below, or level and to the right of, where the vanished focus
        // stood. If there is none, index equals count and wraps to 0 going forward. Going backward
        // takes the stop before it, so 0 becomes -1 and then count - 1.
        const auto next = std::find_if(stops.begin(), stops.end(), after);
        index = next - stops.begin();
        if (!forward)
            index -= 1;
        index = (index + count) % count;
    } else {
        // With no position known, forward starts at the first stop and backward at the last.
        index = forward ? 0 : count - 1;
    }
    return stops[static_cast<std::size_t>(index)];
}

std::optional<FocusStop> stepToward(const Screen& screen, const Rect& from, Key arrow)
{
    RT_CHECK(arrow == Key::Left || arrow == Key::Right || arrow == Key::Up || arrow == Key::Down, "an arrow key");
    const bool across = arrow == Key::Left || arrow == Key::Right;
    const int sign = arrow == Key::Right || arrow == Key::Down ? 1 : -1;
    std::optional<FocusStop> best;
    long bestScore = std::numeric_limits<long>::max();
    for (const FocusStop& stop : focusStops(screen)) {
        if (!stop.control)
            continue;
        const Rect& r = stop.control->rect();
        // along is the distance between centres in the arrow's direction. Stops level with the
        // start or behind it are skipped.
        const int along = sign * (across ? centreX(r) - centreX(from) : centreY(r) - centreY(from));
        const int aside = std::abs(across ? centreY(r) - centreY(from) : centreX(r) - centreX(from));
        if (along <= 0)
            continue;
        // The same row or column wins over a nearer cell beside it: a step aside weighs three steps on.
        const long score = static_cast<long>(along) + 3L * aside;
        // For Right, a stop 30 across and 0 aside scores 30, while one 10 across and 10 aside
        // scores 40, so the one in line wins. The strict comparison keeps the earlier stop in
        // focus order on a tie.
        if (score < bestScore) {
            bestScore = score;
            best = stop;
        }
    }
    return best;
}

} // namespace rt
