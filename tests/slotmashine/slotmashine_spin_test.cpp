// A spin of the slot machine as the player sees it: the title card, the buttons and their timing, free
// and controlled stops, the middle reel's slide, and where each scripted draw leads.

#include "support/slot_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace testing_support;

// Message box titles and texts, compared character for character with what the screen shows.
const std::string assistTitle = "お助けキャラ？";
const std::string teaseTitle = "期待度アップ？";
const std::string clearTitle = "ゲームクリア";
const std::string heroineClearText = "「やったよっ、私やったよっ！！ｂｙリンネ」";
const std::string assistClearText = "「私の実力はこんなもんよ。ｂｙサエ」";
const std::string assistText = "「私だって負けないわよ　ｂｙサエ」";
const std::string teaseText = "「いくよーーーー！ｂｙリンネ」";

// The four ways the screen can act once the third reel has stopped.
enum class After { HeroineClear, AssistClear, HighMode, StartAgain };

// What the screen does once the third reel has stopped.
void expectAfterSpin(SlotMachineDriver& game, After after)
{
    switch (after) {
    case After::HeroineClear:
    // In a clear, the last box carries the clear title and either the heroine's or the assist's
    // text. Red fives appear only after the assist. The clock and both buttons stay frozen for at
    // least 5000 ms.
    case After::AssistClear: {
        const std::string& text = after == After::HeroineClear ? heroineClearText : assistClearText;
        ASSERT_FALSE(game.sim.messageBoxes().empty());
        EXPECT_EQ(game.sim.messageBoxes().back().title, clearTitle);
        EXPECT_EQ(game.sim.messageBoxes().back().text, text);
        EXPECT_TRUE(game.shows("Image3"));
        EXPECT_TRUE(game.shows("Command1"));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(game.showsRedFive(k), after == After::AssistClear) << "reel " << k;
        const std::string stoppedAt = game.slot().label("nokoritimeyou").caption();
        game.sim.advance(5000);
        EXPECT_EQ(game.slot().label("nokoritimeyou").caption(), stoppedAt) << "the clock stops at the clear";
        EXPECT_FALSE(game.shows("start_b"));
        EXPECT_FALSE(game.shows("stop_b"));
        return;
    }
    // start_b returns together with the high-mode controls at exactly 700 ms, not at 699.
    case After::HighMode:
        EXPECT_FALSE(game.shows("start_b"));
        game.sim.advance(699);
        EXPECT_FALSE(game.shows("start_b"));
        EXPECT_FALSE(game.shows("klast"));
        game.sim.advance(1);
        EXPECT_TRUE(game.shows("start_b"));
        EXPECT_TRUE(game.shows("Image1"));
        EXPECT_TRUE(game.shows("klast"));
        EXPECT_TRUE(game.shows("Label5"));
        EXPECT_EQ(game.slot().label("klast").caption(), "3");
        EXPECT_EQ(game.slot().backColor(), (rt::Colour{rt::Rgb{255, 192, 192}}));
        return;
    // start_b is back at once, and 1000 ms later there is still no trace of the high mode or of a
    // clear.
    case After::StartAgain:
        EXPECT_TRUE(game.shows("start_b"));
        game.sim.advance(1000);
        EXPECT_FALSE(game.shows("klast"));
        EXPECT_FALSE(game.shows("Command1"));
        EXPECT_EQ(game.slot().backColor(), game.library().backColor());
        return;
    }
}

TEST(SlotMachineScreen, OpensBehindItsTitleCardAndOffersStartAfterTwoAndAHalfSeconds)
{
    SlotMachineDriver game;
    rt::Screen& slot = game.slot();
    EXPECT_EQ(slot.window().caption, "すろっとましーん");
    EXPECT_EQ(slot.window().clientWidthPx, 637);
    EXPECT_EQ(slot.window().clientHeightPx, 478);
    EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"slotmashine"});
    // The reels show 3-5-7 before any spin.
    EXPECT_EQ(game.reels(), (std::vector<int>{3, 5, 7}));
    for (int k = 0; k < 3; ++k) {
        // The reels stand at lefts of 104, 208 and 312 px, all at a top of 120 px.
        EXPECT_EQ(slot.image("rile", k).left(), rt::px(104 + 104 * k));
        EXPECT_EQ(slot.image("rile", k).top(), rt::px(120));
    }
    EXPECT_EQ(slot.label("Label4").caption(), "赤い数字がそろう＝ゲームクリア");
    EXPECT_EQ(slot.label("Label7").caption(), "黒い数字がそろう＝高確率モードへ");
    EXPECT_EQ(slot.label("Label8").caption(), "ねね×３ るる×３＝高確率突入期待");
    EXPECT_EQ(slot.button("Command1").caption(), "１つ目の鍵ゲットっ！");
    // The point (300, 300) lies over the reels, yet the title card is what it finds there.
    EXPECT_EQ(slot.controlAt(rt::px(300), rt::px(300)), &slot.image("Image2")) << "the title card lies on top";

    // The first countdown tick at 1000 ms both shows the clock and takes it to 29:44.
    game.sim.advance(999);
    EXPECT_FALSE(game.shows("minute"));
    game.sim.advance(1);
    EXPECT_EQ(slot.label("minute").caption(), "29");
    EXPECT_EQ(slot.label("second").caption(), "44");
    EXPECT_TRUE(game.shows("minute"));

    // A total of 2500 ms passes before the card lifts and START is offered.
    game.sim.advance(1499);
    EXPECT_TRUE(game.shows("Image2"));
    EXPECT_FALSE(game.shows("start_b"));
    game.sim.advance(1);
    EXPECT_FALSE(game.shows("Image2"));
    EXPECT_TRUE(game.shows("start_b"));
    EXPECT_FALSE(game.shows("stop_b"));
}

TEST(SlotMachineScreen, WhereEachDrawLeads)
{
    struct Case {
        const char* what;
        std::vector<ScriptedDraw> draws;
        std::vector<int> reels; // after the third stop
        int middleOnItsStop;    // reel 1 right after its press: short of its target when it slides
        std::vector<std::string> titles;
        After after;
    };
    // middleOnItsStop is the parked symbol when a slide is armed: target 7 parks at 3 and target 4
    // at 7. A group row makes one more draw after the tease draw, which decides whether it opens
    // the high mode. Chance draws 0, 2 and 7 win, while 8 and 63 lose. A red pair in a miss gets
    // no chance draw. Spin draws 21850 and 65535 test the edges of the controlled band.
    const std::vector<Case> cases = {
        {"assist, spin draw 0", {{0, spinRange}}, {5, 5, 5}, 5, {assistTitle, clearTitle}, After::AssistClear},
        {"assist, spin draw 7", {{7, spinRange}}, {5, 5, 5}, 5, {assistTitle, clearTitle}, After::AssistClear},
        {"red 3s",
         {{21850, spinRange}, {65, targetRange}, {30, teaseRange}},
         {3, 3, 3},
         3,
         {clearTitle},
         After::HeroineClear},
        {"red 7s",
         {{40000, spinRange}, {66, targetRange}, {30, teaseRange}},
         {7, 7, 7},
         7,
         {clearTitle},
         After::HeroineClear},
        {"red 3s, teased",
         {{30000, spinRange}, {65, targetRange}, {3, teaseRange}},
         {3, 3, 3},
         3,
         {teaseTitle, clearTitle},
         After::HeroineClear},
        {"red 7s, sliding",
         {{30000, spinRange}, {67, targetRange}, {15, teaseRange}},
         {7, 7, 7},
         3,
         {clearTitle},
         After::HeroineClear},
        {"black 5s", {{65535, spinRange}, {64, targetRange}, {30, teaseRange}}, {5, 5, 5}, 5, {}, After::HighMode},
        {"black 1s", {{30000, spinRange}, {68, targetRange}, {30, teaseRange}}, {1, 1, 1}, 1, {}, After::HighMode},
        {"black 6s", {{30000, spinRange}, {79, targetRange}, {30, teaseRange}}, {6, 6, 6}, 6, {}, After::HighMode},
        {"black 2s, teased",
         {{30000, spinRange}, {70, targetRange}, {100, teaseRange}},
         {2, 2, 2},
         2,
         {teaseTitle},
         After::HighMode},
        {"black 4s, sliding",
         {{30000, spinRange}, {72, targetRange}, {50, teaseRange}},
         {4, 4, 4},
         7,
         {},
         After::HighMode},
        {"group A row, chance won",
         {{30000, spinRange}, {0, targetRange}, {1, 2}, {30, teaseRange}, {7, chanceRange}},
         {4, 1, 4},
         1,
         {},
         After::HighMode},
        {"group A row, chance lost",
         {{30000, spinRange}, {31, targetRange}, {0, 2}, {30, teaseRange}, {8, chanceRange}},
         {1, 4, 1},
         4,
         {},
         After::StartAgain},
        {"group B row, chance won",
         {{30000, spinRange}, {63, targetRange}, {0, 2}, {30, teaseRange}, {0, chanceRange}},
         {2, 6, 2},
         6,
         {},
         After::HighMode},
        {"group B row, chance lost",
         {{30000, spinRange}, {32, targetRange}, {1, 2}, {30, teaseRange}, {63, chanceRange}},
         {6, 2, 6},
         2,
         {},
         After::StartAgain},
        {"miss", missingSpin(), {1, 2, 3}, 2, {}, After::StartAgain},
        {"red pair teased, third reel misses",
         {{30000, spinRange}, {100, targetRange}, {1, 3}, {2, 7}, {4, 7}, {3, teaseRange}},
         {3, 3, 5},
         3,
         {teaseTitle},
         After::StartAgain},
        {"red pair sliding, third reel misses",
         {{30000, spinRange}, {511, targetRange}, {1, 3}, {6, 7}, {0, 7}, {12, teaseRange}},
         {7, 7, 1},
         3,
         {},
         After::StartAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotMachineDriver game;
        game.waitForTitleCard();
        // pressStart queues the draws for this START. The middle reel is read after the second
        // press, before any slide can move it.
        game.pressStart(c.draws);
        game.pressStop();
        game.pressStop();
        EXPECT_EQ(game.shown(1), c.middleOnItsStop);
        game.pressStop();
        EXPECT_EQ(game.reels(), c.reels);
        EXPECT_EQ(game.titlesSince(0), c.titles);
        for (const rt::MessageBoxRecord& box : game.sim.messageBoxes()) {
            if (box.title == assistTitle) {
                EXPECT_EQ(box.text, assistText);
            }
            if (box.title == teaseTitle) {
                EXPECT_EQ(box.text, teaseText);
            }
        }
        // This includes a group row's chance draw, which must already be taken by the time the
        // third reel stops.
        EXPECT_EQ(game.sim.random().pending(), 0u) << "every scripted draw is used";
        expectAfterSpin(game, c.after);
    }
}

TEST(SlotMachineScreen, StopComesBackFourHundredMillisecondsAfterEachPress)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    // A slide first: its longer wait must not carry over into the next spin.
    game.spin({{30000, spinRange}, {72, targetRange}, {50, teaseRange}});
    game.sim.advance(700);

    game.pressStart(missingHighSpin());
    // stop_b hides on each press and returns after 400 ms. It is also first offered 400 ms after
    // START.
    for (int k = 0; k < 3; ++k) {
        game.sim.advance(399);
        EXPECT_FALSE(game.shows("stop_b")) << "before press " << k;
        game.sim.advance(1);
        ASSERT_TRUE(game.shows("stop_b")) << "before press " << k;
        game.sim.click("slotmashine", "stop_b");
        EXPECT_FALSE(game.shows("stop_b"));
    }
}

TEST(SlotMachineScreen, AfterTheThirdStopNoButtonShowsUntilTheOutcomeActs)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    game.spin(blackTripleSpin());
    // Samples at 0, 100 and so on up to 600 ms, which stays inside the 700 ms before the high mode
    // acts.
    for (int ms = 0; ms < 699; ms += 100) {
        EXPECT_FALSE(game.shows("start_b"));
        EXPECT_FALSE(game.shows("stop_b"));
        game.sim.advance(100);
    }
}

TEST(SlotMachineScreen, TheMiddleReelSlidesOnToItsTarget)
{
    struct Case {
        std::vector<ScriptedDraw> draws;
        std::vector<int> middleSteps; // where it stops, then each 40 ms step
    };
    // Target 7 with tease 10 slides by the pair rule, and target 4 with tease 60 slides by the
    // triple rule. Each parks four steps short of its target.
    const std::vector<Case> cases = {
        {{{30000, spinRange}, {66, targetRange}, {10, teaseRange}}, {3, 4, 5, 6, 7}}, // red pair rule
        {{{30000, spinRange}, {75, targetRange}, {60, teaseRange}}, {7, 1, 2, 3, 4}}, // triple rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.middleSteps.back()));
        SlotMachineDriver game;
        game.waitForTitleCard();
        game.pressStart(c.draws);
        game.pressStop();
        game.pressStop();
        EXPECT_EQ(game.shown(1), c.middleSteps[0]);
        game.sim.advance(700);
        EXPECT_EQ(game.shown(1), c.middleSteps[0]) << "the slide waits 700 ms";
        // Each step lands exactly 40 ms after the one before: the reel still holds the old symbol
        // at 39 ms.
        for (std::size_t step = 1; step < c.middleSteps.size(); ++step) {
            game.sim.advance(39);
            EXPECT_EQ(game.shown(1), c.middleSteps[step - 1]);
            game.sim.advance(1);
            EXPECT_EQ(game.shown(1), c.middleSteps[step]) << "step " << step;
        }
        // stop_b comes back 1000 ms after the last slide step, which is 1860 ms after the second
        // press.
        game.sim.advance(999);
        EXPECT_FALSE(game.shows("stop_b"));
        EXPECT_EQ(game.shown(1), c.middleSteps.back()) << "the slide ends on the target";
        game.sim.advance(1);
        EXPECT_TRUE(game.shows("stop_b"));
    }
}

TEST(SlotMachineScreen, AFreeSpinStopsEachReelOnWhatItShows)
{
    for (const int spinDraw : {8, 21849}) {
        SCOPED_TRACE("spin draw " + std::to_string(spinDraw));
        SlotMachineDriver game;
        game.waitForTitleCard();
        // The miss leaves targets 1-2-3 and a controlled mode behind. A free spin must ignore
        // both, and the edge spin draws 8 and 21849 both count as free.
        game.spin(missingSpin()); // leaves targets 1-2-3 and a controlled mode behind
        game.pressStart({{spinDraw, spinRange}});
        // 5-5-1 is a miss, so the screen must start again.
        game.stopOn(0, 5);
        game.stopOn(1, 5);
        game.stopOn(2, 1);
        EXPECT_EQ(game.reels(), (std::vector<int>{5, 5, 1}));
        expectAfterSpin(game, After::StartAgain);
        EXPECT_EQ(game.reels(), (std::vector<int>{5, 5, 1})) << "stopped reels stay put";
    }
}

TEST(SlotMachineScreen, EqualSymbolsLinedUpByTimingCount)
{
    struct Case {
        std::vector<int> stopOn;
        std::vector<ScriptedDraw> chance;
        After after;
    };
    const std::vector<Case> cases = {
        {{3, 3, 3}, {}, After::HeroineClear},
        {{7, 7, 7}, {}, After::HeroineClear},
        {{5, 5, 5}, {}, After::HighMode},
        {{1, 1, 1}, {}, After::HighMode},
        {{1, 4, 4}, {{2, chanceRange}}, After::HighMode},
        {{2, 6, 2}, {{8, chanceRange}}, After::StartAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stopOn[0]) + "-" + std::to_string(c.stopOn[1]) + "-" +
                     std::to_string(c.stopOn[2]));
        SlotMachineDriver game;
        game.waitForTitleCard();
        game.pressStart({{10000, spinRange}});
        // A free START makes no draw, so the queued chance draw is the only draw left for a timed
        // group row.
        game.queue(c.chance);
        for (int k = 0; k < 3; ++k)
            game.stopOn(k, c.stopOn[k]);
        EXPECT_EQ(game.reels(), c.stopOn);
        expectAfterSpin(game, c.after);
    }
}

TEST(SlotMachineScreen, ReelsTurnOnFromWhereTheLastSpinLeftThem)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    game.spin(missingSpin());
    ASSERT_EQ(game.reels(), (std::vector<int>{1, 2, 3}));
    game.pressStart(missingSpin());
    // Starting from 1-2-3, reel 0 steps at 34 ms, reel 1 at 40 ms, reel 2 at 46 ms, and reel 0
    // again at 68 ms, each by one symbol.
    game.sim.advance(34);
    EXPECT_EQ(game.reels(), (std::vector<int>{2, 2, 3}));
    game.sim.advance(6);
    EXPECT_EQ(game.reels(), (std::vector<int>{2, 3, 3}));
    game.sim.advance(6);
    EXPECT_EQ(game.reels(), (std::vector<int>{2, 3, 4}));
    game.sim.advance(22);
    EXPECT_EQ(game.reels(), (std::vector<int>{3, 3, 4}));
}

} // namespace

namespace {

// The hidden labels show what each START decided: nothing reads them in the game any more, so only
// this keeps them telling a recording what they always told it.
TEST(SlotMachineScreen, HiddenLabelsShowEachStartsDecision)
{
    struct Case {
        const char* name;
        std::vector<ScriptedDraw> draws;
        const char* mode;
        std::vector<std::string> targets;
    };
    // Label2 shows the mode as a number: 0 for free, 1 for controlled and 2 for the assist. A
    // slide shows the parked middle target, so target 7 appears as 3.
    const std::vector<Case> cases = {
        {"controlled miss", missingSpin(), "1", {"1", "2", "3"}},
        {"free spin: the targets of the spin before stay", {{10000, spinRange}}, "0", {"1", "2", "3"}},
        {"assist", {{0, spinRange}}, "2", {"5", "5", "5"}},
        {"slide: the middle target parked three on",
         {{30000, spinRange}, {67, targetRange}, {15, teaseRange}},
         "1",
         {"7", "3", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotMachineDriver game;
        game.waitForTitleCard();
        // The miss spin first fills seigyo with 1-2-3, which the free case expects to stay
        // unchanged. The 1000 ms that follows brings START back.
        game.spin(missingSpin());
        game.sim.advance(1000);
        game.pressStart(c.draws);
        EXPECT_EQ(game.slot().label("Label2").caption(), c.mode);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(game.slot().label("seigyo", k).caption(), c.targets[k]) << "reel " << k;
    }
}

} // namespace
