// The puzzle screen as designed: its window, its words, the example and the board.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::DesignedControl;

TEST(NinepazzleLayout, WindowControlsAndFramesStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("ninepazzle");
    Screen& puzzle = sim.screen("ninepazzle");
    testing_support::expectWindow(puzzle, "パズルを完成させよ", 640, 474, Border::Fixed);

    std::vector<DesignedControl> design = {
        {"Image3", notAnArray, 0, 0, 640, 480, {}, true},
        {"label", notAnArray, 48, 40, 417, 33, "例のように並べてください", true, 20.25},
        {"Label1", notAnArray, 64, 128, 49, 25, "（例）", true, 15.75},
        {"Image2", notAnArray, 528, 24, 25, 25, {}, true},
        {"mark", notAnArray, 48, 136, 0, 0, {}, false},
        {"Command1", notAnArray, 416, 392, 137, 49, "そして扉が開かれた", false},
    };
    for (int k = 0; k < 8; ++k)
        design.push_back({"Image1", k, 32 + 72 * (k % 3), 160 + 72 * (k / 3), 70, 70, {}, true});
    for (int i = 0; i < 9; ++i)
        design.push_back({"puzmove", i, 344 + 72 * (i % 3), 160 + 72 * (i / 3), 70, 70, {}, true});
    testing_support::expectLayout(puzzle, design);

    // The frames around the example and the board.
    struct Frame {
        const char* first;
        int left, top, right, bottom; // pixels
    };
    for (const Frame& frame : {Frame{"Line", 16, 112, 280, 432}, Frame{"Line", 336, 152, 560, 376}}) {
        int minX = 1 << 30, minY = 1 << 30, maxX = 0, maxY = 0;
        const int first = frame.left == 16 ? 1 : 5;
        for (int n = first; n < first + 4; ++n) {
            const Line& side = puzzle.line("Line" + std::to_string(n));
            minX = std::min({minX, side.x1(), side.x2()});
            minY = std::min({minY, side.y1(), side.y2()});
            maxX = std::max({maxX, side.x1(), side.x2()});
            maxY = std::max({maxY, side.y1(), side.y2()});
        }
        EXPECT_EQ(minX, px(frame.left));
        EXPECT_EQ(minY, px(frame.top));
        EXPECT_EQ(maxX, px(frame.right));
        EXPECT_EQ(maxY, px(frame.bottom));
    }
}

} // namespace
