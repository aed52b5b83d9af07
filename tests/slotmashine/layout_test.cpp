// The slot machine screen as designed: its window, reels, buttons, rule lines, banner, key and clock.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::DesignedControl;

// The screen is started through a simulation built from the game's full screen list, so it is
// checked as the game itself would load it and not as a screen on its own.
TEST(SlotMachineLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("slotmashine");
    Screen& slot = sim.screen("slotmashine");
    // The client area is 637 by 478 with a fixed border, while the title card Image2 below is 640
    // by 480 at the origin, so it covers all of the client area.
    testing_support::expectWindow(slot, "すろっとましーん", 637, 478, Border::Fixed);

    // The reels share the name rile and differ only by index, and each stands 104 px right of the
    // one before. Label6 likewise holds the minute and second units. start_b and stop_b share one
    // rectangle. The zero-sized nokoritimeyou holds the clock in seconds: 1785 is 29 min 45 s, one
    // tick ahead of the 29:44 the spin tests read after the first second.
    testing_support::expectLayout(
        slot, {
                  {"Image2", notAnArray, 0, 0, 640, 480, {}, true},
                  {"rile", 0, 104, 120, 100, 100, {}, true},
                  {"rile", 1, 208, 120, 100, 100, {}, true},
                  {"rile", 2, 312, 120, 100, 100, {}, true},
                  {"start_b", notAnArray, 232, 272, 129, 57, "START!!", false},
                  {"stop_b", notAnArray, 232, 272, 129, 57, "STOP!!", false},
                  {"Label4", notAnArray, 8, 360, 0, 0, "赤い数字がそろう＝ゲームクリア", true, 20.25},
                  {"Label7", notAnArray, 8, 392, 0, 0, "黒い数字がそろう＝高確率モードへ", true, 20.25},
                  {"Label8", notAnArray, 8, 424, 0, 0, "ねね×３ るる×３＝高確率突入期待", true, 20.25},
                  {"Image1", notAnArray, 72, 40, 120, 50, {}, false},
                  {"klast", notAnArray, 192, 24, 0, 0, "3", false, 48},
                  {"Label5", notAnArray, 248, 56, 0, 0, "ゲーム", false, 14.25},
                  {"Image3", notAnArray, 392, 392, 80, 80, {}, false},
                  {"Command1", notAnArray, 488, 416, 145, 57, "１つ目の鍵ゲットっ！", false},
                  {"minute", notAnArray, 432, 0, 65, 57, "30", false, 36},
                  {"Label6", 0, 496, 8, 65, 57, "分", true, 26.25},
                  {"second", notAnArray, 528, 0, 57, 57, "0", false, 36},
                  {"Label6", 1, 584, 8, 65, 57, "秒", true, 26.25},
                  {"nokoritimeyou", notAnArray, 0, 0, 0, 0, "1785", false},
                  {"Label2", notAnArray, 80, 24, 0, 0, "0", false},
              });
    // The seigyo labels are checked apart from the list and by caption only. The hidden-labels
    // test reads each START's targets from them.
    EXPECT_EQ(slot.label("second").alignment(), Alignment::Centre);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(slot.label("seigyo", k).caption(), "0");

    // The intervals match what the screen tests time: a 1000 ms clock tick, the title card lifting
    // at 2500 ms, reels 0, 1 and 2 stepping every 34, 40 and 46 ms, the slide waiting 700 ms and
    // then stepping every 40 ms, and the high mode arriving 700 ms after the third stop.
    testing_support::expectTimers(slot, {{"countdown", 1000, true},
                                         {"loadflg", 2500, true},
                                         {"riletime", 34, false, 0},
                                         {"riletime", 40, false, 1},
                                         {"riletime", 46, false, 2},
                                         {"stopvisi", 300, false},
                                         {"suberitimera", 700, false},
                                         {"suberitimerb", 40, false},
                                         {"kokakuwait", 700, false}});
}

} // namespace
