#include "flow/picture_library.h"

#include <string>

namespace rinne {
namespace {
using namespace rt;

// A family of pictured slots: a control array (count > 0) or a single image (count 0). The window is
// never shown, so where a slot stands only has to keep it inside the window; the elements of an
// array are fanned out a few pixels apart so that each can still be picked out in a designer view.
struct SlotFamily {
    const char* name;
    int firstIndex;
    int count;
    int xPx, yPx;
    int widthPx, heightPx;
};

constexpr int fanPx = 4;

constexpr SlotFamily pictured[] = {
    {"dicemark", 0, 21, 0, 0, 160, 160},
    {"puznum", 0, 9, 248, 0, 70, 70},
    {"slotmark", 0, 7, 248, 112, 100, 100},
    {"uwa", 0, 0, 280, 240, 100, 100},
    {"parpane", 0, 11, 0, 248, 80, 80},
    {"purapane", 0, 9, 128, 248, 50, 50},
    {"redimg", 0, 0, 128, 336, 50, 50},
    {"Image1", 0, 0, 184, 336, 40, 40},
    // keypanel(0), the empty box, has no picture: it is declared below.
    {"keypanel", 1, 2, 236, 352, 40, 40},
    {"tekiimage", 0, 2, 288, 348, 40, 40},
    {"rinneimg", 0, 0, 328, 344, 36, 57},
    {"hanmark", 0, 2, 0, 404, 500, 185},
    {"typera", 0, 12, 400, 0, 300, 400},
    {"minimark", 0, 3, 520, 448, 200, 100},
};

// The asset drawn for a slot: sozai_<slot>_<index>, or sozai_<slot> for a single image.
std::string slotPicture(const SlotFamily& family, int index)
{
    std::string name = std::string("sozai_") + family.name;
    if (index != notAnArray) {
        name += '_';
        name += std::to_string(index);
    }
    return name;
}

Layout makeLayout()
{
    Layout layout;
    for (const SlotFamily& family : pictured) {
        if (family.count == 0) {
            layout.push_back(image(family.name, pxRect(family.xPx, family.yPx, family.widthPx, family.heightPx),
                                   slotPicture(family, notAnArray)));
            continue;
        }
        for (int i = 0; i < family.count; ++i) {
            const int index = family.firstIndex + i;
            const int offsetPx = i * fanPx;
            layout.push_back(
                image(family.name,
                      pxRect(family.xPx + offsetPx, family.yPx + offsetPx, family.widthPx, family.heightPx),
                      slotPicture(family, index))
                    .at(index));
        }
    }
    // Copying one of these two clears the target image.
    layout.push_back(image("keypanel", pxRect(232, 348, 41, 41)).at(0));
    layout.push_back(image("noimg", pxRect(368, 344, 25, 33)));

    // Colour stores: only their BackColor is ever read.
    layout.push_back(label("hailabel", pxRect(520, 560, 41, 25)).opaqueIn(Rgb{255, 224, 192}).at(0));
    layout.push_back(label("hailabel", pxRect(568, 560, 41, 25)).opaqueIn(Rgb{192, 255, 255}).at(1));
    layout.push_back(label("hailabel", pxRect(616, 560, 41, 25)).opaqueIn(Rgb{255, 0, 0}).at(2));
    layout.push_back(label("kokakulabel", pxRect(664, 560, 41, 25)).opaqueIn(Rgb{255, 192, 192}));
    layout.push_back(label("Label1", pxRect(712, 560, 41, 25)).opaqueIn(Rgb{255, 0, 0}));
    return layout;
}

// The window keeps the platform's default background: it is the colour a screen takes back after a
// tint.
const WindowDesign windowDesign{"Form1", 761, 593, Border::Fixed, {}};
} // namespace

PictureLibrary::PictureLibrary(ScreenManager& manager) : Screen(manager, "sozai", windowDesign, makeLayout()) {}

} // namespace rinne
