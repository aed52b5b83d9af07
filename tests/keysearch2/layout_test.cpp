// The key search screen as designed: its window, the grid of boxes, the two counters, the pictures in
// their stacking order, the continue button, the clock and the timers.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
using namespace rt;

// Checks the key search screen against its design right after it starts, with no time advanced, so
// every value is the one it holds at load.
TEST(KeySearchLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("keysearch2");
    Screen& game = sim.screen("keysearch2");
    // The caption, both dimensions and a fixed border belong to the window, and the sizes are
    // passed as plain numbers with no px() conversion.
    testing_support::expectWindow(game, "鍵をゲットせよ", 638, 473, Border::Fixed);

    // Each row reads as a control's name, its index in a control array or notAnArray, left, top,
    // width, height, caption or none, whether it shows, and for some a further number. The two
    // Label6 rows are elements 0 and 1 of one array and differ only by index.
    testing_support::expectLayout(game, {
                                            {"lastopen", notAnArray, 448, 128, 0, 0, "20", true, 72},
                                            {"Label1", notAnArray, 400, 80, 0, 0, "開けられる数は", true},
                                            {"Label2", notAnArray, 400, 120, 0, 0, "残り", true},
                                            {"lastkey", notAnArray, 456, 280, 0, 0, "2", true, 72},
                                            {"Label4", notAnArray, 400, 240, 0, 0, "見つけるべき鍵は", true},
                                            {"Label5", notAnArray, 400, 272, 0, 0, "残り", true},
                                            {"Image4", notAnArray, 0, 0, 640, 480, {}, true},
                                            {"Image1", notAnArray, 88, 120, 300, 200, {}, false},
                                            {"Image2", notAnArray, 368, 384, 80, 80, {}, false},
                                            {"Command1", notAnArray, 496, 408, 129, 57, "さあ張り切っていこう", false},
                                            {"minute", notAnArray, 392, 0, 65, 57, "30", false, 36},
                                            {"Label6", 0, 448, 8, 65, 57, "分", true, 26.25},
                                            {"second", notAnArray, 488, 0, 57, 57, "0", false, 36},
                                            {"Label6", 1, 552, 8, 65, 57, "秒", true, 26.25},
                                            {"nokoritimeyou", notAnArray, 0, 0, 0, 0, "1000", false},
                                        });
    EXPECT_EQ(game.label("lastkey").alignment(), Alignment::Centre);
    // The win banner stands partly left of the window.
    const Image& banner = game.image("Image3");
    // Position is read from rect() as raw numbers while size goes through px(), so this left of
    // -240 and top of 2040 are in the same units as the box positions below.
    EXPECT_EQ(banner.rect().left, -240);
    EXPECT_EQ(banner.rect().top, 2040);
    EXPECT_EQ(banner.width(), px(500));
    EXPECT_EQ(banner.height(), px(185));
    EXPECT_FALSE(banner.visible());
    // The banner is compared by picture with the sozai screen's hanmark element 1, which the
    // sugoroku screen's Image2 is also checked against.
    EXPECT_EQ(banner.picture(), sim.screen("sozai").image("hanmark", 1).picture());

    // The 36 boxes form a six-by-six grid filled row by row. Box 7 falls in column 7 % 6 = 1 and
    // row 7 / 6 = 1, so its left is 960 + 840 = 1800 and its top is 1320 + 720 = 2040.
    for (int box = 0; box < 36; ++box) {
        SCOPED_TRACE(box);
        const Image& image = game.image("keyinbox", box);
        EXPECT_EQ(image.left(), 960 + 840 * (box % 6));
        EXPECT_EQ(image.top(), 1320 + 720 * (box / 6));
        EXPECT_EQ(image.width(), px(40));
        EXPECT_EQ(image.height(), px(40));
        EXPECT_TRUE(image.visible());
        EXPECT_EQ(image.picture(), sim.screen("sozai").image("Image1").picture()) << "the closed box";
    }

    // From the top down: the title card, the win banner, key 2, the bomb burst, the labels, the boxes.
    const auto& order = game.controls();
    // A control's place is its position in controls(), and these checks read a larger place as
    // nearer the front. A control that find cannot locate gets the list's size and would pass as
    // frontmost.
    const auto place = [&](const char* name, int index = notAnArray) {
        return std::find(order.begin(), order.end(), game.find(name, index)) - order.begin();
    };
    // These four comparisons chain the pictures downward, from the title card to the bomb burst.
    EXPECT_GT(place("Image4"), place("Image3"));
    EXPECT_GT(place("Image3"), place("Image2"));
    EXPECT_GT(place("Image2"), place("Image1"));
    // Each label and counter must lie below the bomb burst and above the grid, and box 35 alone
    // stands for the whole grid.
    for (const char* label : {"Label1", "Label2", "lastopen", "Label4", "Label5", "lastkey", "minute", "second"}) {
        EXPECT_GT(place("Image1"), place(label)) << label;
        EXPECT_GT(place(label), place("keyinbox", 35)) << label;
    }

    // Each timer is given as name, interval and whether it runs at start. Only countdown and
    // loadflg start running.
    testing_support::expectTimers(game, {{"countdown", 1000, true},
                                         {"loadflg", 2500, true},
                                         {"bombwaitflg", 1000, false},
                                         {"bombendflg", 2000, false},
                                         {"superopen", 1000, false},
                                         {"cleartimer", 1500, false}});
}

} // namespace
