// The addition fight as designed: its window, the 43 squares where the bridge winds, the heroine's
// places, the start square, ladder and title card, the keypad, the clock and the timers.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
using namespace rt;
using testing_support::DesignedControl;

// The squares' corners, run by run, as the bridge is drawn.
std::vector<std::pair<int, int>> designedSquares()
{
    // Squares follow the bridge's order, 56 px apart: a 50 px square and a 6 px gap.
    std::vector<std::pair<int, int>> squares;
    // 64 to 568 in steps of 56 gives ten squares, 0..9, along the bottom row at y 424.
    for (int x = 64; x <= 568; x += 56)
        squares.push_back({x, 424}); // 0..9
    // 368 to 32 gives seven squares, 10..16, up the right-hand column, the first one 56 above the
    // bottom row.
    for (int y = 368; y >= 32; y -= 56)
        squares.push_back({568, y}); // 10..16
    const std::vector<std::pair<int, int>> winding = {
        {512, 32}, {456, 32}, {456, 88}, {400, 88}, {344, 88}, {344, 32}, {288, 32}, {232, 32}, // 17..24
    };
    squares.insert(squares.end(), winding.begin(), winding.end());
    // 88 to 312 gives five squares, 25..29, down the column at x 232; the 10 + 7 + 8 + 5 + 13 runs
    // make 43.
    for (int y = 88; y <= 312; y += 56)
        squares.push_back({232, y}); // 25..29
    const std::vector<std::pair<int, int>> rest = {
        {176, 312}, {120, 312}, {64, 312}, {8, 312},                                             // 30..33
        {8, 256},   {8, 200},   {64, 200}, {120, 200}, {120, 144}, {120, 88}, {64, 88}, {8, 88}, // 34..41
        {8, 32},                                                                                 // 42, the goal
    };
    squares.insert(squares.end(), rest.begin(), rest.end());
    return squares;
}

TEST(PurasufightLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("purasufight");
    Screen& game = sim.screen("purasufight");
    testing_support::expectWindow(game, "足し算ファイト", 633, 479, Border::Fixed);

    const std::vector<std::pair<int, int>> squares = designedSquares();
    ASSERT_EQ(squares.size(), 43u);
    std::vector<DesignedControl> design;
    for (int s = 0; s < 43; ++s) {
        const auto [x, y] = squares[s];
        // Each heroine place is 8 px in from its square and 32 px above it; being 57 px tall, it
        // covers the top 25 px of its own square.
        design.push_back({"masuimg", s, x, y, 50, 50, {}, true});
        design.push_back({"popimg", s, x + 8, y - 32, 36, 57, {}, true});
    }
    const char* keyCaptions[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // The 0 key sits alone below the 1 key; the other keys form three rows of three, 72 px apart
    // across and 64 px apart down.
    const std::pair<int, int> keys[] = {{328, 352}, {328, 288}, {400, 288}, {472, 288}, {328, 224},
                                        {400, 224}, {472, 224}, {328, 160}, {400, 160}, {472, 160}};
    for (int k = 0; k < 10; ++k)
        design.push_back({"numbutton", k, keys[k].first, keys[k].second, 65, 57, keyCaptions[k], false});
    // nokoritimeyou has no size and holds the seconds left: 975 is 16 minutes 15 seconds.
    const std::vector<DesignedControl> others = {
        {"Image2", notAnArray, 8, 424, 50, 50, {}, true},         {"Image1", notAnArray, 16, 392, 36, 57, {}, true},
        {"Image4", notAnArray, 16, 368, 40, 40, {}, true},        {"Image3", notAnArray, 0, 0, 640, 480, {}, true},
        {"minute", notAnArray, 72, 360, 65, 57, "30", false, 36}, {"Label6", 0, 128, 368, 65, 57, "分", true, 26.25},
        {"second", notAnArray, 168, 360, 57, 57, "0", false, 36}, {"Label6", 1, 232, 368, 65, 57, "秒", true, 26.25},
        {"nokoritimeyou", notAnArray, 0, 0, 0, 0, "975", false},
    };
    design.insert(design.end(), others.begin(), others.end());
    testing_support::expectLayout(game, design);

    // At load every heroine place is empty; she is drawn only at the start, on Image1.
    for (int s = 0; s < 43; ++s)
        EXPECT_EQ(game.image("popimg", s).picture(), nullptr) << "popimg(" << s << ") starts empty";
    EXPECT_EQ(game.image("Image1").picture(), testing_support::libraryPicture("rinneimg"));
    for (int k = 0; k < 10; ++k)
        EXPECT_DOUBLE_EQ(game.button("numbutton", k).font().points, 18);

    // The heroine stands in front of the squares (her head reaches into the square above hers), the
    // title card in front of everything.
    const std::vector<Control*>& order = game.controls();
    // Returns a control's position in the screen's control order; the later positions are the ones
    // checked as standing in front. A missing control gives 0 after the failure, so the
    // comparisons still run.
    auto place = [&](const char* name, int index) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i]->name() == name && order[i]->index() == index)
                return i;
        }
        ADD_FAILURE() << name << " is not laid out";
        return std::size_t{0};
    };
    // The first heroine place must come after the last square.
    EXPECT_GT(place("popimg", 0), place("masuimg", 42));
    EXPECT_GT(place("Image1", notAnArray), place("Image2", notAnArray));
    EXPECT_GT(place("Image1", notAnArray), place("Image4", notAnArray));
    // The title card must be the very last control, in front of all others.
    EXPECT_EQ(place("Image3", notAnArray), order.size() - 1);

    // sowaitflg is enabled by the first build in formLoad.
    testing_support::expectTimers(game,
                                  {{"countdown", 1000, true},
                                   {"loadtime", 2500, true},
                                   {"sowaitflg", 3000, false},
                                   {"wrongwait", 1000, false},
                                   {"movewait", 2000, false}},
                                  {"sowaitflg"});
}

} // namespace
