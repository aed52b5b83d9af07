// The slot machine's rules on their own: what a START decides from its draws, and what a stopped spin
// leads to. Draws are scripted one by one, each with the range the rules must ask for, so a draw made
// in the wrong order, from the wrong range or once too often fails the test.

#include "games/slotmashine/slot_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace rinne::slot;
using testing_support::DrawScript;
using testing_support::ScriptedDraw;

// Formats a triple as "a-b-c" for failure messages.
std::string text(const Triple& t)
{
    return std::to_string(t[0]) + "-" + std::to_string(t[1]) + "-" + std::to_string(t[2]);
}

TEST(SlotRules, JudgingAStoppedSpin)
{
    struct Case {
        Triple shown;
        ControlMode mode;
        SpinOutcome outcome;
    };
    // Read together, these rows give the order of precedence. A red 3 or 7 triple clears in every
    // mode, even the assist's. 5-5-5 is an assist clear only in Assist mode and a black triple
    // otherwise. A triple of group symbols counts as a triple before it counts as a row. A group
    // row takes all three symbols from {1, 4} or from {2, 6}, in any order.
    const Case cases[] = {
        {{3, 3, 3}, ControlMode::Free, SpinOutcome::HeroineClear},
        {{7, 7, 7}, ControlMode::Controlled, SpinOutcome::HeroineClear},
        {{7, 7, 7}, ControlMode::Assist, SpinOutcome::HeroineClear}, // red numerals come first
        {{5, 5, 5}, ControlMode::Assist, SpinOutcome::AssistClear},
        {{5, 5, 5}, ControlMode::Controlled, SpinOutcome::BlackTriple},
        {{1, 1, 1}, ControlMode::Free, SpinOutcome::BlackTriple},
        {{4, 4, 4}, ControlMode::Controlled, SpinOutcome::BlackTriple}, // a triple, not a group row
        {{6, 6, 6}, ControlMode::Controlled, SpinOutcome::BlackTriple},
        {{1, 4, 1}, ControlMode::Controlled, SpinOutcome::GroupRow},
        {{4, 4, 1}, ControlMode::Free, SpinOutcome::GroupRow},
        {{2, 6, 6}, ControlMode::Free, SpinOutcome::GroupRow},
        {{6, 2, 2}, ControlMode::Controlled, SpinOutcome::GroupRow},
        {{1, 2, 4}, ControlMode::Free, SpinOutcome::Miss}, // the two groups mixed
        {{1, 4, 6}, ControlMode::Free, SpinOutcome::Miss},
        {{3, 3, 7}, ControlMode::Controlled, SpinOutcome::Miss}, // red, but not equal
        {{7, 7, 5}, ControlMode::Controlled, SpinOutcome::Miss},
        {{5, 5, 4}, ControlMode::Assist, SpinOutcome::Miss},
    };
    for (const Case& c : cases)
        EXPECT_EQ(evaluateSpin(c.shown, c.mode), c.outcome) << text(c.shown) << " in mode " << static_cast<int>(c.mode);
}

TEST(SlotRules, TeaseRulesActOnARedPairOrATripleOnly)
{
    struct Case {
        Triple targets;
        std::int32_t teaseDraw;
        TeaseAction action;
    };
    // The tease draw is taken from 128. For a red pair on reels 0 and 1, draws 0–7 give a message,
    // 9–20 a slide, and 8 or 21 and up give nothing. For a triple, 46–69 give a slide, 71–127 a
    // message, and 45 or 70 nothing. A red triple follows the pair bands where they act and the
    // triple bands elsewhere: 5 gives a message and 15 a slide by the pair bands, while 50 and 100
    // act by the triple bands.
    const Case cases[] = {
        {{3, 3, 5}, 0, TeaseAction::Message},   {{7, 7, 1}, 7, TeaseAction::Message},
        {{7, 7, 1}, 8, TeaseAction::None},      {{3, 3, 5}, 9, TeaseAction::Slide},
        {{7, 7, 2}, 20, TeaseAction::Slide},    {{3, 3, 2}, 21, TeaseAction::None},
        {{3, 3, 2}, 75, TeaseAction::None}, // a pair is not a triple
        {{5, 5, 1}, 3, TeaseAction::None},  // a black pair is no red pair
        {{1, 3, 3}, 3, TeaseAction::None},  // the pair must be on the first two reels
        {{5, 5, 5}, 45, TeaseAction::None},     {{5, 5, 5}, 46, TeaseAction::Slide},
        {{5, 5, 5}, 69, TeaseAction::Slide},    {{5, 5, 5}, 70, TeaseAction::None},
        {{5, 5, 5}, 71, TeaseAction::Message},  {{1, 1, 1}, 127, TeaseAction::Message},
        {{3, 3, 3}, 5, TeaseAction::Message}, // a red triple is also a red pair
        {{7, 7, 7}, 15, TeaseAction::Slide},    {{3, 3, 3}, 50, TeaseAction::Slide},
        {{7, 7, 7}, 100, TeaseAction::Message}, {{1, 4, 1}, 50, TeaseAction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(teaseAction(c.targets, c.teaseDraw), c.action)
            << text(c.targets) << " with tease draw " << c.teaseDraw;
}

TEST(SlotRules, TheSlideParksTheMiddleTargetFourStepsShortOfItself)
{
    // The slide parks the middle reel at a start symbol from which four steps of nextSymbol reach
    // the target, wrapping after the last symbol. For example, target 1 parks at 4 and steps
    // through 5, 6, 7 and 1.
    const std::pair<int, int> parked[] = {{1, 4}, {3, 6}, {4, 7}, {5, 1}, {6, 2}, {7, 3}};
    for (auto [target, start] : parked)
        EXPECT_EQ(slideStart(target), start) << "target " << target;
    // This loop covers every symbol, including 2, which the table leaves out.
    for (int target = 1; target <= symbolCount; ++target) {
        int symbol = slideStart(target);
        for (int step = 0; step < 4; ++step)
            symbol = nextSymbol(symbol);
        EXPECT_EQ(symbol, target);
    }
}

TEST(SlotRules, SpinDrawThresholdsAndTheHighModeGoingFirst)
{
    struct Case {
        const char* what;
        bool highMode;
        std::int32_t spinDraw;
        std::vector<ScriptedDraw> draws;
        ControlMode mode;
        Announcement announcement;
    };
    // The spin draw splits into bands: 0–7 for the assist, 8–21849 for a free spin and 21850–65535
    // for a controlled spin. A free spin makes no further draw, and the assist makes none either.
    // In high mode the spin draw is ignored and only one draw from 32 follows.
    const std::vector<Case> cases = {
        {"assist, lowest", false, 0, {}, ControlMode::Assist, Announcement::Assist},
        {"assist, highest", false, 7, {}, ControlMode::Assist, Announcement::Assist},
        {"free, lowest", false, 8, {}, ControlMode::Free, Announcement::None},
        {"free, highest", false, 21849, {}, ControlMode::Free, Announcement::None},
        {"controlled, lowest",
         false,
         21850,
         {{80, 512}, {0, 3}, {0, 7}, {1, 7}, {2, 7}, {30, 128}},
         ControlMode::Controlled,
         Announcement::None},
        {"controlled, highest", false, 65535, {{65, 512}, {30, 128}}, ControlMode::Controlled, Announcement::None},
        {"high mode ignores the assist range", true, 0, {{2, 32}}, ControlMode::Controlled, Announcement::None},
        {"high mode ignores the free range", true, 10000, {{3, 32}}, ControlMode::Controlled, Announcement::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawScript script(c.draws);
        // The spin draw is passed in as an argument, so the script holds only the draws that come
        // after it.
        const SpinPlan plan = drawSpin(c.highMode, c.spinDraw, script.draw());
        EXPECT_EQ(plan.mode, c.mode);
        EXPECT_EQ(plan.announcement, c.announcement);
        // A free spin leaves targets empty. Both controlled and assist spins carry targets.
        EXPECT_EQ(plan.targets.has_value(), c.mode != ControlMode::Free) << "a free spin leaves the targets alone";
        // allUsed catches a scripted draw that the rules never asked for.
        EXPECT_TRUE(script.allUsed());
    }
    // The assist's targets are fixed at 5-5-5 and need no draw.
    EXPECT_EQ(assistEvent().targets, (Triple{5, 5, 5}));
}

TEST(SlotRules, TargetDrawOfAControlledNormalSpin)
{
    struct Case {
        std::vector<ScriptedDraw> draws; // the target draw, any pattern or miss draws, the tease draw
        Triple targets;
    };
    // The target draw is taken from 512. Draws 0–31 give a group A row and 32–63 a group B row,
    // with a draw from 2 choosing the order. Draws 64–79 give triples: 64 gives 5s, 65 gives 3s,
    // 66–67 give 7s, 68–69 give 1s, 70–71 give 2s, 72–75 give 4s and 76–79 give 6s. That makes 3
    // red and 13 black out of 512, which are the odds the odds test measures. Draws 80–511 fall to
    // the miss draw.
    const std::vector<Case> cases = {
        {{{0, 512}, {0, 2}, {30, 128}}, {1, 4, 1}},
        {{{31, 512}, {1, 2}, {30, 128}}, {4, 1, 4}},
        {{{32, 512}, {0, 2}, {30, 128}}, {2, 6, 2}},
        {{{63, 512}, {1, 2}, {30, 128}}, {6, 2, 6}},
        {{{64, 512}, {30, 128}}, {5, 5, 5}},
        {{{65, 512}, {30, 128}}, {3, 3, 3}},
        {{{66, 512}, {30, 128}}, {7, 7, 7}},
        {{{67, 512}, {30, 128}}, {7, 7, 7}},
        {{{68, 512}, {30, 128}}, {1, 1, 1}},
        {{{69, 512}, {30, 128}}, {1, 1, 1}},
        {{{70, 512}, {30, 128}}, {2, 2, 2}},
        {{{71, 512}, {30, 128}}, {2, 2, 2}},
        {{{72, 512}, {30, 128}}, {4, 4, 4}},
        {{{75, 512}, {30, 128}}, {4, 4, 4}},
        {{{76, 512}, {30, 128}}, {6, 6, 6}},
        {{{79, 512}, {30, 128}}, {6, 6, 6}},
        {{{80, 512}, {0, 3}, {0, 7}, {1, 7}, {2, 7}, {30, 128}}, {1, 2, 3}},
        {{{511, 512}, {1, 3}, {6, 7}, {4, 7}, {30, 128}}, {7, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("target draw " + std::to_string(c.draws.front().result));
        DrawScript script(c.draws);
        const SpinPlan plan = drawNormalSpin(script.draw());
        // Tease draw 30 lies in no acting band for a pair or a triple, so every case here ends
        // with no announcement and no slide.
        EXPECT_EQ(plan.mode, ControlMode::Controlled);
        EXPECT_EQ(plan.targets, c.targets);
        EXPECT_EQ(plan.announcement, Announcement::None);
        EXPECT_FALSE(plan.slideArmed);
        EXPECT_TRUE(script.allUsed());
    }
}

TEST(SlotRules, TeaseMessageAndSlideOfANormalSpin)
{
    struct Case {
        const char* what;
        std::vector<ScriptedDraw> draws;
        Triple targets;
        Announcement announcement;
        bool slideArmed;
    };
    // An armed slide already holds the parked symbol in the middle target. Target 7 becomes 7-3-7,
    // and 4 becomes 4-7-4, and the reel steps back to the real target afterwards. A group row
    // still makes its tease draw, but never acts on it.
    const std::vector<Case> cases = {
        {"red triple, tease message", {{65, 512}, {3, 128}}, {3, 3, 3}, Announcement::Tease, false},
        {"red triple, slide by the pair rule", {{66, 512}, {10, 128}}, {7, 3, 7}, Announcement::None, true},
        {"black triple, slide by the triple rule", {{72, 512}, {50, 128}}, {4, 7, 4}, Announcement::None, true},
        {"red pair from the miss draw, tease",
         {{200, 512}, {1, 3}, {2, 7}, {0, 7}, {3, 128}},
         {3, 3, 1},
         Announcement::Tease,
         false},
        {"red pair from the miss draw, slide",
         {{200, 512}, {1, 3}, {6, 7}, {0, 7}, {15, 128}},
         {7, 3, 1},
         Announcement::None,
         true},
        {"group row is never teased", {{5, 512}, {0, 2}, {3, 128}}, {1, 4, 1}, Announcement::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawScript script(c.draws);
        const SpinPlan plan = drawNormalSpin(script.draw());
        EXPECT_EQ(plan.targets, c.targets);
        EXPECT_EQ(plan.announcement, c.announcement);
        EXPECT_EQ(plan.slideArmed, c.slideArmed);
        EXPECT_TRUE(script.allUsed());
    }
}

TEST(SlotRules, HighModeDrawNeverTeasesNorSlides)
{
    struct Case {
        std::vector<ScriptedDraw> draws;
        ControlMode mode;
        Triple targets;
    };
    // The high-mode draw is taken from 32. Draw 0 gives the assist and 1 gives a black 5-5-5 that
    // starts the mode again. Draw 2 gives red 3s, 3–4 give red 7s, and 5–31 fall to the miss draw.
    // No tease draw is made, so a red pair such as 3-3-7 goes unannounced.
    const std::vector<Case> cases = {
        {{{0, 32}}, ControlMode::Assist, {5, 5, 5}},
        {{{1, 32}}, ControlMode::Controlled, {5, 5, 5}},
        {{{2, 32}}, ControlMode::Controlled, {3, 3, 3}},
        {{{3, 32}}, ControlMode::Controlled, {7, 7, 7}},
        {{{4, 32}}, ControlMode::Controlled, {7, 7, 7}},
        {{{5, 32}, {1, 3}, {2, 7}, {6, 7}}, ControlMode::Controlled, {3, 3, 7}},
        {{{31, 32}, {0, 3}, {0, 7}, {1, 7}, {2, 7}}, ControlMode::Controlled, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("high-mode draw " + std::to_string(c.draws.front().result));
        DrawScript script(c.draws);
        const SpinPlan plan = drawHighModeSpin(script.draw());
        EXPECT_EQ(plan.mode, c.mode);
        EXPECT_EQ(plan.targets, c.targets);
        EXPECT_FALSE(plan.slideArmed);
        // Only a tease is ruled out, because the assist row may still carry an announcement.
        EXPECT_NE(plan.announcement, Announcement::Tease);
        EXPECT_TRUE(script.allUsed());
    }
}

TEST(SlotRules, MissDrawRejectsEachTripleAndGroupRowItDraws)
{
    // Each attempt draws a pattern from 3 and then the symbols from 7, each draw plus one. Pattern
    // 1 draws two symbols and copies the first onto the middle reel. Any triple or group row
    // throws the whole attempt away, so four attempts are rejected here and the fifth is kept.
    DrawScript script({
        {0, 3},
        {3, 7},
        {3, 7},
        {3, 7}, // 4-4-4: a triple
        {1, 3},
        {0, 7},
        {3, 7}, // 1-1-4: a group-A row (the pair copies the first target)
        {2, 3},
        {1, 7},
        {5, 7},
        {1, 7}, // 2-6-2: a group-B row
        {1, 3},
        {6, 7},
        {6, 7}, // 7-7-7: a triple again
        {1, 3},
        {2, 7},
        {0, 7}, // 3-3-1: kept
    });
    EXPECT_EQ(drawMissTargets(script.draw()), (Triple{3, 3, 1}));
    EXPECT_TRUE(script.allUsed());
}

} // namespace
