// The sugoroku screen as designed: its window, strip, road, piece, dice, buttons, counters, pictures,
// clock and timers, and which picture stands in front of which.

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

// Checks the sugoroku screen at load, with no time advanced, against its design.
TEST(SugorokuLayout, WindowAndControlsStandWhereDesigned)
{
    Simulation sim(rinne::gameScreens());
    sim.start("manasugo");
    Screen& game = sim.screen("manasugo");
    // A fixed-border window whose size is passed as plain numbers, as on the key search screen.
    testing_support::expectWindow(game, "スゴロクを攻略せよ", 636, 474, Border::Fixed);

    // The dice are one array of three, each 160 square and 168 apart, so die 2 stands at left 2 ×
    // 168 = 336. The squares are appended below.
    std::vector<DesignedControl> design = {
        {"Image1", notAnArray, 24, 216, 36, 57, {}, true},
        {"dice", 0, 0, 8, 160, 160, {}, true},
        {"dice", 1, 168, 8, 160, 160, {}, true},
        {"dice", 2, 336, 8, 160, 160, {}, true},
        {"Command1", notAnArray, 16, 384, 113, 49, "Diceroll", false},
        {"Command2", notAnArray, 136, 384, 113, 49, "Challenge", false},
        {"Command3", notAnArray, 520, 416, 113, 49, "鍵ゲット", false},
        {"lasmove", notAnArray, 0, 176, 0, 0, "0", true, 26.25},
        {"Label1", notAnArray, 248, 336, 0, 0, "ドボンまで残り", true},
        {"Label2", notAnArray, 296, 360, 0, 0, "71", true, 48},
        {"Label3", notAnArray, 384, 384, 0, 0, "マス", true},
        {"Image3", notAnArray, 0, 0, 640, 480, {}, true},
        {"Image2", notAnArray, 16, 112, 500, 185, {}, false},
        {"Image4", notAnArray, 416, 400, 80, 80, {}, false},
        {"Image5", notAnArray, 144, 8, 300, 452, {}, false},
        {"Image6", notAnArray, 56, 160, 500, 200, {}, false},
        {"minute", notAnArray, 312, 176, 65, 57, "30", false, 36},
        {"Label6", 0, 376, 184, 65, 57, "分", true, 26.25},
        {"second", notAnArray, 408, 176, 57, 57, "0", false, 36},
        {"Label6", 1, 464, 184, 65, 57, "秒", true, 26.25},
    };
    // The six squares stand 88 apart on one row at top 240, so square 5 sits at left 8 + 88 × 5 =
    // 448 and ends at 528.
    for (int k = 0; k < 6; ++k)
        design.push_back({"masupic", k, 8 + 88 * k, 240, 80, 80, {}, true});
    // These four labels have no design row, so they are checked here as hidden holders of "0".
    // ASSERT_NE ends the test before a missing control is dereferenced.
    for (const char* hidden : {"diceflg", "diceflg2", "diceflg3", "Label4"}) {
        ASSERT_NE(game.find(hidden), nullptr) << hidden;
        EXPECT_FALSE(game.find(hidden)->visible()) << hidden;
        EXPECT_EQ(game.label(hidden).caption(), "0") << hidden;
    }
    testing_support::expectLayout(game, design);
    EXPECT_EQ(game.label("lasmove").alignment(), Alignment::Centre);
    // The hidden time holder starts at 1320 here, unlike the 1000 the key search screen starts
    // with.
    EXPECT_EQ(game.label("nokoritimeyou").caption(), "1320");
    EXPECT_FALSE(game.label("nokoritimeyou").visible());

    // The pictures at load: kind-0 squares, each die on its face 1, the heroine, the title card.
    Screen& library = sim.screen("sozai");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(game.image("masupic", k).picture(), library.image("parpane", 0).picture());
    // Die d shows dicemark element 7 × d + 1, so the three dice use elements 1, 8 and 15.
    for (int die = 0; die < 3; ++die)
        EXPECT_EQ(game.image("dice", die).picture(), library.image("dicemark", 7 * die + 1).picture());
    EXPECT_EQ(game.image("Image1").picture(), library.image("rinneimg").picture());
    EXPECT_EQ(game.image("Image2").picture(), library.image("hanmark", 1).picture());

    // A road is given by its two x ends, and each must also lie level at 4200.
    struct Road {
        const char* name;
        int x1, x2;
    };
    // The roads are in raw units, like the key search positions. Line1 to Line5 start 1320 apart,
    // but Line6 starts 7800 − 6360 = 1440 after Line5.
    for (const Road& r : {Road{"Line1", 1080, 1560},
                          {"Line2", 2400, 3000},
                          {"Line3", 3720, 4200},
                          {"Line4", 5040, 5520},
                          {"Line5", 6360, 6840},
                          {"Line6", 7800, 8280}}) {
        SCOPED_TRACE(r.name);
        const Line& road = game.line(r.name);
        EXPECT_EQ(road.x1(), r.x1);
        EXPECT_EQ(road.x2(), r.x2);
        EXPECT_EQ(road.y1(), 4200);
        EXPECT_EQ(road.y2(), 4200);
        EXPECT_TRUE(road.visible());
    }

    // Only countdowntimer, loadflg and Timer1 run from the start; every other timer starts
    // stopped.
    testing_support::expectTimers(game, {{"countdowntimer", 1000, true},
                                         {"loadflg", 2500, true},
                                         {"kaitensai", 75, false},
                                         {"movewait", 1500, false},
                                         {"movetime", 250, false},
                                         {"Timer1", 200, true},
                                         {"hukkia", 3000, false},
                                         {"cleartimer", 1500, false},
                                         {"puremia", 4000, false},
                                         {"puremia2", 1300, false},
                                         {"puremia3", 2000, false},
                                         {"puremia4", 1000, false}});
}

// Here controls() is read from the back, so a smaller place lies further behind.
TEST(SugorokuLayout, StackingFromTheBackToTheFront)
{
    Simulation sim(rinne::gameScreens());
    sim.start("manasugo");
    const std::vector<Control*>& order = sim.screen("manasugo").controls();
    // EXPECT_NE does not stop the test, so a missing control is reported and then gets the list's
    // size as its place, which sorts it to the front.
    auto place = [&](const std::string& name, int index) {
        const auto it = std::find_if(order.begin(), order.end(),
                                     [&](const Control* c) { return c->name() == name && c->index() == index; });
        EXPECT_NE(it, order.end()) << name;
        return it - order.begin();
    };
    // Each group lies behind the next.
    const std::vector<std::vector<std::pair<std::string, int>>> backToFront = {
        {{"masupic", 0}},
        {{"Image1", notAnArray}},
        {{"Line1", notAnArray}, {"Line6", notAnArray}},
        {{"dice", 0}, {"dice", 2}},
        {{"masupic", 1}, {"masupic", 5}},
        {{"lasmove", notAnArray}, {"Label2", notAnArray}, {"minute", notAnArray}},
        {{"Image2", notAnArray}},
        {{"Image4", notAnArray}},
        {{"Image3", notAnArray}},
        {{"Image5", notAnArray}},
        {{"Image6", notAnArray}},
    };
    // Only neighbouring groups are compared, each member against each, and the full order follows
    // by chaining them. A group lists only some members, such as Line1 and Line6, and the roads
    // between them go unchecked.
    for (std::size_t g = 0; g + 1 < backToFront.size(); ++g) {
        for (const auto& [behind, i] : backToFront[g]) {
            for (const auto& [front, j] : backToFront[g + 1])
                EXPECT_LT(place(behind, i), place(front, j)) << behind << " should lie behind " << front;
        }
    }
    // The piece, not its square, takes a click on its feet.
    EXPECT_EQ(sim.screen("manasugo").controlAt(px(40), px(260))->name(), "Image3")
        << "the title card covers it at load";
    // 2500 ms is loadflg's interval, and no other timer has that length.
    sim.advance(2500);
    Control* atPiece = sim.screen("manasugo").controlAt(px(40), px(260));
    // Checked first so that name() is never called on a null result.
    ASSERT_NE(atPiece, nullptr);
    EXPECT_EQ(atPiece->name(), "Image1");
}

} // namespace
