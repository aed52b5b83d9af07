#include "runtime/layout.h"

namespace rt {

ControlSpec label(std::string name, Rect rect, std::string caption)
{
    ControlSpec spec;
    spec.kind = ControlKind::Label;
    spec.name = std::move(name);
    spec.rect = rect;
    spec.caption = std::move(caption);
    return spec;
}

ControlSpec button(std::string name, Rect rect, std::string caption)
{
    ControlSpec spec;
    spec.kind = ControlKind::CommandButton;
    spec.name = std::move(name);
    spec.rect = rect;
    spec.caption = std::move(caption);
    return spec;
}

ControlSpec image(std::string name, Rect rect, std::string picture)
{
    ControlSpec spec;
    spec.kind = ControlKind::Image;
    spec.name = std::move(name);
    spec.rect = rect;
    spec.picture = std::move(picture);
    return spec;
}

ControlSpec timer(std::string name, int intervalMs, bool enabled)
{
    ControlSpec spec;
    spec.kind = ControlKind::Timer;
    spec.name = std::move(name);
    spec.intervalMs = intervalMs;
    spec.enabled = enabled;
    spec.visible = false;
    return spec;
}

ControlSpec line(std::string name, int x1, int y1, int x2, int y2)
{
    ControlSpec spec;
    spec.kind = ControlKind::Line;
    spec.name = std::move(name);
    spec.x1 = x1;
    spec.y1 = y1;
    spec.x2 = x2;
    spec.y2 = y2;
    return spec;
}

} // namespace rt
