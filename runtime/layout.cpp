/*
 * Builds the rows of a screen's layout table, one builder per control kind. Each builder starts
 * from the shared helper, which sets the kind, name and rectangle, and then fills only the fields
 * its kind reads. The fluent modifiers of ControlDesign refine a row afterwards.
 */
#include "runtime/layout.h"

namespace rt {
namespace {
ControlDesign control(ControlKind kind, std::string name, Rect rect)
{
    ControlDesign design;
    design.kind = kind;
    design.name = std::move(name);
    design.rect = rect;
    return design;
}
} // namespace

ControlDesign label(std::string name, Rect rect, std::string caption)
{
    ControlDesign design = control(ControlKind::Label, std::move(name), rect);
    design.caption = std::move(caption);
    return design;
}

ControlDesign button(std::string name, Rect rect, std::string caption)
{
    ControlDesign design = control(ControlKind::CommandButton, std::move(name), rect);
    design.caption = std::move(caption);
    return design;
}

ControlDesign image(std::string name, Rect rect, std::string picture)
{
    ControlDesign design = control(ControlKind::Image, std::move(name), rect);
    design.picture = std::move(picture);
    return design;
}

ControlDesign timer(std::string name, int intervalMs, bool enabled)
{
    // A timer has no place on the window, so its rectangle stays empty and it is never shown; only
    // its interval and its enabled flag matter.
    ControlDesign design = control(ControlKind::Timer, std::move(name), {});
    design.intervalMs = intervalMs;
    design.enabled = enabled;
    design.visible = false;
    return design;
}

ControlDesign line(std::string name, int x1, int y1, int x2, int y2)
{
    ControlDesign design = control(ControlKind::Line, std::move(name), {});
    design.x1 = x1;
    design.y1 = y1;
    design.x2 = x2;
    design.y2 = y2;
    return design;
}

} // namespace rt
