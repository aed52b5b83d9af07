// The boss battle screen as designed: its window, portraits, status labels, commands, cut-in, banner,
// clock and timers.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using testing_support::DesignedControl;

TEST(BossLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    // Starting the screen directly gives its design values, with no clock carried in from a story
    // screen.
    sim.start("bossbuttle");
    Screen& b = sim.screen("bossbuttle");
    // The window's title, its client size of 634 by 478, and a sizable border.
    testing_support::expectWindow(b, "ボスを倒せ！！", 634, 478, Border::Sizable);

    // Each row gives the name, the array index or notAnArray, left, top, width and height in
    // pixels, the caption ({} for none), whether it is visible, and font points where given.
    testing_support::expectLayout(
        b, {
               {"Image4", notAnArray, 0, 0, 640, 480, {}, true},
               {"Image1", notAnArray, 480, 352, 100, 100, {}, true},
               {"Image2", notAnArray, 8, 16, 100, 100, {}, true},
               {"Image3", notAnArray, 40, 128, 500, 185, {}, false},
               {"typeimg", notAnArray, 176, 40, 300, 400, {}, false},
               {"Command1", notAnArray, 40, 400, 97, 49, "溜める", false},
               {"Command2", notAnArray, 144, 400, 97, 49, "通常攻撃", false},
               {"Command3", notAnArray, 248, 400, 97, 49, "ガード", false},
               {"Command4", notAnArray, 352, 400, 97, 49, "特殊攻撃", false},
               {"Command5", notAnArray, 24, 392, 425, 57, "エピローグヘ", false},
               {"hp", notAnArray, 192, 280, 0, 0, "480", true, 18},
               {"pow", notAnArray, 192, 312, 0, 0, "0", true, 18},
               {"Label1", 0, 40, 280, 0, 0, "現在残りＨＰ", true},
               {"Label1", 3, 272, 280, 0, 0, "／480", true},
               {"Label1", 1, 16, 312, 0, 0, "現在特殊パワー", true},
               {"Label1", 2, 272, 312, 0, 0, "／１２", true},
               {"message", notAnArray, 24, 192, 513, 41, "", true, 24}, // widened so that every line reads whole
               {"damage", notAnArray, 504, 312, 0, 0, {}, false, 20},
               {"damageenemy", notAnArray, 40, 112, 0, 0, {}, false, 20},
               {"minute", notAnArray, 352, 0, 65, 57, "30", false, 36},
               {"Label6", 0, 416, 8, 65, 57, "分", true, 26.25},
               {"second", notAnArray, 456, 0, 57, 57, "0", false, 36},
               {"Label6", 1, 520, 8, 65, 57, "秒", true, 26.25},
               {"nokoritimeyou", notAnArray, 0, 0, 0, 0, "335", false},
           });
    for (const char* centred : {"hp", "pow", "message"})
        EXPECT_EQ(b.label(centred).alignment(), Alignment::Centre) << centred;
    // The message label is transparent, so the battle picture shows through around the line.
    EXPECT_FALSE(b.label("message").isOpaque());
    for (const char* red : {"damage", "damageenemy"})
        EXPECT_EQ(b.label(red).foreColor(), Colour(Rgb{192, 0, 0})) << red;
    EXPECT_EQ(b.image("typeimg").picture(), nullptr);
    // Index 1 of the library's hanmark pictures.
    EXPECT_EQ(b.image("Image3").picture(), testing_support::libraryPicture("hanmark", 1)) << "the library's Win banner";
    // The title card lies over everything.
    EXPECT_EQ(b.controlAt(px(300), px(200)), b.find("Image4"));

    // Each timer's name, interval in ms, and whether it starts enabled; only countdown and
    // loadtime run from the load.
    testing_support::expectTimers(b, {
                                         {"countdown", 1000, true},
                                         {"turntimer", 400, false},
                                         {"mesdeletimer", 1500, false},
                                         {"tametimer", 3000, false},
                                         {"kogeki", 3000, false},
                                         {"tokusyu", 3000, false},
                                         {"hyozidele", 1500, false},
                                         {"hyozidele2", 1500, false},
                                         {"eneturnwait", 2000, false},
                                         {"eneturnwait2", 1000, false},
                                         {"eneturnwait3", 2000, false},
                                         {"eneturnwait4", 1000, false},
                                         {"eneturnwait5", 2000, false},
                                         {"loadtime", 2500, true},
                                         {"typezyunbi", 4000, false},
                                         {"typehyozi", 600, false},
                                         {"typedelewait", 2000, false},
                                         {"cleartimer", 1000, false},
                                     });

    // 2.5 s later the title card goes and the four commands are there.
    sim.advance(2499);
    EXPECT_TRUE(b.image("Image4").visible());
    EXPECT_FALSE(b.button("Command1").visible());
    // 2500 ms, the loadtime interval: the title card goes and the four commands appear.
    sim.advance(1);
    EXPECT_FALSE(b.image("Image4").visible());
    for (const char* command : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(b.button(command).visible()) << command;
    EXPECT_FALSE(b.button("Command5").visible());
}

} // namespace
