// The cat guessing as designed: its window, the grid and the ten cells, the quota, the buttons, the
// banners, the title card, the hotspot, the clock and the timers.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace rt;
using testing_support::DesignedControl;

// Starts the movemove screen on the simulation host and compares its window, every designed
// control, the grid lines and the timers against the design values.
TEST(MovemoveLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("movemove");
    Screen& game = sim.screen("movemove");
    testing_support::expectWindow(game, "ネコを選べ", 636, 476, Border::Sizable);

    // Controls that are not part of a control array use notAnArray as their index; the two
    // "Label6" entries are elements 0 and 1 of one array. "nokoritimeyou" is a zero-size, hidden
    // label that holds the 1288 seconds the clock counts down.
    std::vector<DesignedControl> design = {
        {"Label3", notAnArray, 424, 128, 65, 65, "6", true, 48},
        {"Command1", notAnArray, 440, 272, 105, 49, "ＯＫ", false},
        {"Command2", notAnArray, 504, 416, 121, 49, "鍵がそろったぞ", false},
        {"Image6", notAnArray, 0, 0, 640, 480, {}, true},
        {"Image2", notAnArray, 32, 80, 300, 200, {}, false},
        {"Image4", notAnArray, 72, 104, 500, 185, {}, false},
        {"Image5", notAnArray, 400, 368, 80, 80, {}, false},
        {"Image3", notAnArray, 0, 440, 25, 33, {}, true},
        {"minute", notAnArray, 392, 0, 65, 57, "30", false, 36},
        {"Label6", 0, 448, 8, 65, 57, "分", true, 26.25},
        {"second", notAnArray, 488, 0, 57, 57, "0", false, 36},
        {"Label6", 1, 552, 8, 65, 57, "秒", true, 26.25},
        {"nokoritimeyou", notAnArray, 0, 0, 0, 0, "1288", false},
    };
    // The ten cells form two columns of five: i 0..4 on the left, 5..9 on the right, with row i %
    // 5 placed 56 px lower per row. For example, i = 7 gives row 2 on the right: Image1 at (312,
    // 168), tekiimge at (272, 176) and idou at (192, 176), so the right column's idou sits left of
    // its tekiimge.
    for (int i = 0; i < 10; ++i) {
        const int row = i % 5;
        const bool left = i < 5;
        design.push_back({"Image1", i, left ? 24 : 312, 56 + 56 * row, 36, 57, {}, true});
        design.push_back({"tekiimge", i, left ? 56 : 272, 64 + 56 * row, 40, 40, {}, true});
        design.push_back({"idou", i, left ? 96 : 192, 64 + 56 * row, 80, 40, {}, false});
    }
    testing_support::expectLayout(game, design);
    // Read together, the quota labels say "ノルマ 残り 6 回".
    EXPECT_EQ(game.label("Label1").caption(), "ノルマ");
    EXPECT_EQ(game.label("Label2").caption(), "残り");
    EXPECT_EQ(game.label("Label4").caption(), "回");
    EXPECT_EQ(game.label("Label3").alignment(), Alignment::Centre);
    EXPECT_EQ(game.label("second").alignment(), Alignment::Centre);

    // The pictures are compared by name without the "sozai" screen ever being loaded.
    EXPECT_FALSE(sim.isLoaded("sozai")) << "the design pictures are the game's own";
    for (int i = 0; i < 10; ++i) {
        // Only cell 6 starts with the other tekiimge picture; every Image1 starts empty.
        EXPECT_EQ(game.image("tekiimge", i).picture(), picture(i == 6 ? "sozai_tekiimage_0" : "sozai_tekiimage_1"))
            << i;
        EXPECT_EQ(game.image("Image1", i).picture(), nullptr) << i;
    }
    EXPECT_EQ(game.image("Image4").picture(), picture("sozai_hanmark_1"));
    EXPECT_EQ(game.image("Image3").picture(), nullptr);

    // The grid: horizontal lines every 56 px from y 56 to 336, vertical ones at x 24, 184 and 344.
    std::vector<std::vector<int>> lines;
    // Line endpoints are held in units 15 times finer than a pixel, so dividing by 15 gives the
    // pixel values the grid below is written in.
    for (const Control* c : game.controls()) {
        if (const auto* l = dynamic_cast<const Line*>(c))
            lines.push_back({l->x1() / 15, l->y1() / 15, l->x2() / 15, l->y2() / 15});
    }
    std::vector<std::vector<int>> grid;
    // Six horizontal lines (y 56, 112, ..., 336) and three vertical ones, nine in all.
    for (int y = 56; y <= 336; y += 56)
        grid.push_back({24, y, 344, y});
    for (int x : {24, 184, 344})
        grid.push_back({x, 56, x, 336});
    // Both lists are sorted so the order in which the screen lists its controls does not matter.
    std::sort(lines.begin(), lines.end());
    std::sort(grid.begin(), grid.end());
    EXPECT_EQ(lines, grid);

    // Only "countdown" and "loadflg" are enabled when the screen starts; the remaining timers wait
    // to be switched on.
    testing_support::expectTimers(game, {{"countdown", 1000, true},
                                         {"loadflg", 2500, true},
                                         {"turnatimer", 400, false},
                                         {"turnctimer", 150, false},
                                         {"turnbtimer", 500, false},
                                         {"rightwait", 400, false},
                                         {"bombtime", 500, false},
                                         {"bombhukki", 2000, false},
                                         {"cleartime", 2000, false}});
}

// Front to back where controls overlap: the title card covers the board and the clock, but not the
// hotspot; the banners stand over the cells.
TEST(MovemoveLayout, TheTitleCardCoversAllButTheHotspotAndTheBannersStandOverTheCells)
{
    Simulation sim(rinne::gameScreens());
    sim.start("movemove");
    Screen& game = sim.screen("movemove");
    // Takes pixel coordinates, converts them with px, and returns the frontmost control under that
    // point.
    const auto at = [&](int x, int y) { return game.controlAt(px(x), px(y)); };
    EXPECT_EQ(at(60, 70), &game.image("Image6"));
    EXPECT_EQ(at(400, 10), &game.image("Image6"));
    EXPECT_EQ(at(10, 450), &game.image("Image3"));

    game.image("Image6").setVisible(false);
    EXPECT_EQ(at(60, 70), &game.image("tekiimge", 0));
    game.image("idou", 0).setVisible(true);
    game.image("Image2").setVisible(true);
    // (110, 90) lies inside both idou 0 and Image2, so the banner must be the one in front.
    EXPECT_EQ(at(110, 90), &game.image("Image2"));
    game.image("Image4").setVisible(true);
    // idou 0 ends at y 104, so (110, 110) falls on Image2 and Image4, and Image4 must be in front.
    EXPECT_EQ(at(110, 110), &game.image("Image4"));
    EXPECT_EQ(at(450, 150), &game.image("Image4")) << "over the quota";
}

} // namespace
