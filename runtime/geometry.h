#pragma once
// Positions and sizes are twips, 15 to a pixel, as the layouts were designed. Hosts convert to pixels.

#include <cstdint>
#include <optional>

namespace rt {

constexpr int twipsPerPixel = 15;
constexpr int px(int pixels)
{
    return pixels * twipsPerPixel;
}
constexpr int toPixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};
constexpr Rect pxRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}
// A design rectangle in pixels, each of its numbers rounded on its own, as every host places it.
constexpr Rect toPixels(const Rect& twips)
{
    return {toPixels(twips.left), toPixels(twips.top), toPixels(twips.width), toPixels(twips.height)};
}
// What a line between two points covers, both ends included, in the unit of its points.
constexpr Rect spanOf(int x1, int y1, int x2, int y2)
{
    return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, (x2 > x1 ? x2 - x1 : x1 - x2) + 1, (y2 > y1 ? y2 - y1 : y1 - y2) + 1};
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
// A colour property without a value uses the platform's default window or button-face colour.
using Colour = std::optional<Rgb>;

} // namespace rt
