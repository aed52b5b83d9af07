#include "runtime/layout.h"

namespace rt {

ControlDesign label(std::string name, Rect rect, std::string caption)
{
    ControlDesign design;
    design.kind = ControlKind::Label;
    design.name = std::move(name);
    design.rect = rect;
    design.caption = std::move(caption);
    return design;
}

ControlDesign button(std::string name, Rect rect, std::string caption)
{
    ControlDesign design;
    design.kind = ControlKind::CommandButton;
    design.name = std::move(name);
    design.rect = rect;
    design.caption = std::move(caption);
    return design;
}

ControlDesign image(std::string name, Rect rect, std::string picture)
{
    ControlDesign design;
    design.kind = ControlKind::Image;
    design.name = std::move(name);
    design.rect = rect;
    design.picture = std::move(picture);
    return design;
}

ControlDesign timer(std::string name, int intervalMs, bool enabled)
{
    ControlDesign design;
    design.kind = ControlKind::Timer;
    design.name = std::move(name);
    design.intervalMs = intervalMs;
    design.enabled = enabled;
    design.visible = false;
    return design;
}

ControlDesign line(std::string name, int x1, int y1, int x2, int y2)
{
    ControlDesign design;
    design.kind = ControlKind::Line;
    design.name = std::move(name);
    design.x1 = x1;
    design.y1 = y1;
    design.x2 = x2;
    design.y2 = y2;
    return design;
}

} // namespace rt
