// The key search's rules on their own: what a deal holds in each board mode, how the box order is
// shuffled and carried from deal to deal, what an opening leads to, and which mode a failure draws.

#include "games/keysearch2/key_search_rules.h"
#include "keysearch2/shuffle_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
using namespace rinne::keysearch;
using keysearch_test::DrawScript;
using keysearch_test::ScriptedDraw;
using keysearch_test::shuffleOf;

BoxOrder identityOrder()
{
    BoxOrder order{};
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The order an all-zero shuffle leaves: every box in turn swaps with whatever stands first, so the
// last box ends first and the others move one place on.
BoxOrder rotatedOnce(const BoxOrder& order)
{
    BoxOrder rotated{};
    rotated[0] = order[boxCount - 1];
    std::copy(order.begin(), order.end() - 1, rotated.begin() + 1);
    return rotated;
}

int countOf(const std::array<BoxContent, boxCount>& contents, BoxContent wanted)
{
    return static_cast<int>(std::count(contents.begin(), contents.end(), wanted));
}

std::array<BoxContent, boxCount> contentsOf(const KeySearchBoard& board)
{
    std::array<BoxContent, boxCount> contents{};
    for (int b = 0; b < boxCount; ++b)
        contents[static_cast<std::size_t>(b)] = board.boxContent(b);
    return contents;
}

TEST(KeySearchRules, WhatADealHoldsInEachMode)
{
    struct Case {
        int mode;
        int bombs, keys, empties;
    };
    const Case cases[] = {
        {0, 4, 2, 30}, {1, 20, 2, 14}, {2, 2, 2, 32}, {3, 0, 2, 34}, // the single bomb turns into a key
        {4, 4, 30, 2},
    };
    const BoxOrder order = identityOrder();
    for (const Case& c : cases) {
        const auto contents = dealContents(c.mode, order);
        EXPECT_EQ(countOf(contents, BoxContent::Bomb), c.bombs) << "mode " << c.mode;
        EXPECT_EQ(countOf(contents, BoxContent::Key), c.keys) << "mode " << c.mode;
        EXPECT_EQ(countOf(contents, BoxContent::Empty), c.empties) << "mode " << c.mode;
    }

    // Bombs take the front of the order and keys follow them; mode 3's keys are its first two places.
    BoxOrder reversed = order;
    std::reverse(reversed.begin(), reversed.end());
    const auto single = dealContents(3, reversed);
    EXPECT_EQ(single[35], BoxContent::Key);
    EXPECT_EQ(single[34], BoxContent::Key);
    const auto manyKeys = dealContents(4, reversed);
    for (int box : {35, 34, 33, 32})
        EXPECT_EQ(manyKeys[static_cast<std::size_t>(box)], BoxContent::Bomb) << "box " << box;
    for (int box : {1, 0})
        EXPECT_EQ(manyKeys[static_cast<std::size_t>(box)], BoxContent::Empty) << "box " << box;
}

TEST(KeySearchRules, ModeTransitionThresholds)
{
    struct Case {
        int mode;
        std::int32_t modeDraw;
        int next;
    };
    const Case cases[] = {
        {0, 0, 0},   {0, 95, 0}, {0, 96, 1},  {0, 111, 1}, {0, 112, 2}, {0, 127, 2}, {1, 31, 0}, {1, 32, 1},
        {1, 95, 1},  {1, 96, 3}, {1, 111, 3}, {1, 112, 4}, {1, 127, 4}, {2, 95, 0},  {2, 96, 1}, {2, 112, 2},
        {2, 127, 2}, {3, 31, 0}, {3, 32, 1},  {3, 63, 1},  {3, 64, 3},  {3, 127, 3}, // mode 2 never follows mode 3
        {4, 0, 0},   {4, 63, 0}, {4, 64, 1},  {4, 127, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextMode(c.mode, c.modeDraw), c.next) << "mode " << c.mode << " with draw " << c.modeDraw;
}

TEST(KeySearchRules, ShuffleSwapsEachBoxWithAnyPosition)
{
    BoxOrder order = identityOrder();
    DrawScript zeros(shuffleOf(0));
    shuffleOrder(order, zeros.draw());
    EXPECT_EQ(order, rotatedOnce(identityOrder()));
    EXPECT_TRUE(zeros.allUsed());

    // Each box drawing its own position swaps nothing.
    std::vector<ScriptedDraw> ownPlaces;
    for (int b = 0; b < boxCount; ++b)
        ownPlaces.push_back({b, shuffleDrawRange});
    const BoxOrder before = order;
    DrawScript own(ownPlaces);
    shuffleOrder(order, own.draw());
    EXPECT_EQ(order, before);

    // A later box may swap with an earlier one: box 0 to the back, then box 35 swapped back to the front.
    std::vector<ScriptedDraw> backAndForth = shuffleOf(0);
    backAndForth[0] = {35, shuffleDrawRange};
    for (int b = 1; b < boxCount; ++b)
        backAndForth[static_cast<std::size_t>(b)] = {b, shuffleDrawRange};
    backAndForth[35] = {0, shuffleDrawRange};
    order = identityOrder();
    DrawScript swaps(backAndForth);
    shuffleOrder(order, swaps.draw());
    EXPECT_EQ(order, identityOrder());
}

// After a deal with an all-zero shuffle from the identity, the order is 35, 0, 1, .., 34: in mode 0
// the bombs lie in boxes 35, 0, 1 and 2, the keys in boxes 3 and 4, and boxes 5..34 are empty.
constexpr int firstKey = 3;
constexpr int secondKey = 4;
constexpr int aBomb = 0;
constexpr int firstEmpty = 5;

std::vector<int> empties(int count)
{
    std::vector<int> boxes(static_cast<std::size_t>(count));
    std::iota(boxes.begin(), boxes.end(), firstEmpty);
    return boxes;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(KeySearchRules, WhatAnOpeningLeadsTo)
{
    struct Case {
        const char* what;
        std::vector<int> opened; // in this order
        std::vector<std::int32_t> modeDraws;
        OpenOutcome last;
        int keysLeft, opensLeft, mode;
    };
    const std::vector<Case> cases = {
        {"an empty box", {firstEmpty}, {}, OpenOutcome::Empty, 2, 19, 0},
        {"the first key", {firstKey}, {}, OpenOutcome::Key, 1, 19, 0},
        {"the second key", {firstKey, secondKey}, {}, OpenOutcome::SecondKey, 0, 18, 0},
        {"the second key with the 19th opening",
         joined(joined({firstKey}, empties(17)), {secondKey}),
         {},
         OpenOutcome::SecondKey,
         0,
         1,
         0},
        {"a bomb, staying in mode 0", {aBomb}, {95}, OpenOutcome::Failed, 2, 19, 0},
        {"a bomb, on to mode 1", {firstKey, aBomb}, {96}, OpenOutcome::Failed, 1, 18, 1},
        {"the 20th opening, empty", empties(20), {112}, OpenOutcome::Failed, 2, 0, 2},
        {"the 20th opening finds the first key", joined(empties(19), {firstKey}), {0}, OpenOutcome::Failed, 2, 0, 0},
        {"the 20th opening finds the second key",
         joined(joined({firstKey}, empties(18)), {secondKey}),
         {0},
         OpenOutcome::Failed,
         1,
         0,
         0},
        // 0 -> 1 on the first draw, and the second draw reads mode 1's row: 100 there leads to 3.
        {"the 20th opening finds a bomb", joined(empties(19), {aBomb}), {100, 100}, OpenOutcome::Failed, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ScriptedDraw> script = shuffleOf(0);
        for (std::int32_t d : c.modeDraws)
            script.push_back({d, modeDrawRange});
        DrawScript draws(script);
        KeySearchBoard board;
        board.setupBoard(draws.draw());
        OpenOutcome outcome = OpenOutcome::Empty;
        for (std::size_t i = 0; i < c.opened.size(); ++i) {
            ASSERT_TRUE(board.canOpen(c.opened[i])) << "opening " << i + 1;
            outcome = board.openBox(c.opened[i], draws.draw());
            if (i + 1 < c.opened.size()) {
                ASSERT_TRUE(outcome == OpenOutcome::Empty || outcome == OpenOutcome::Key) << "opening " << i + 1;
            }
        }
        EXPECT_EQ(outcome, c.last);
        EXPECT_EQ(board.keysLeft(), c.keysLeft);
        EXPECT_EQ(board.opensLeft(), c.opensLeft);
        EXPECT_EQ(board.boardMode(), c.mode);
        EXPECT_TRUE(draws.allUsed()) << "every mode draw made, and no other";
        const bool dealOver = c.last == OpenOutcome::Failed || c.last == OpenOutcome::SecondKey;
        for (int b = 0; b < boxCount; ++b) {
            const bool shouldOpen = !dealOver && std::find(c.opened.begin(), c.opened.end(), b) == c.opened.end();
            ASSERT_EQ(board.canOpen(b), shouldOpen) << "box " << b;
        }
    }
}

TEST(KeySearchRules, NothingOpensBeforeTheFirstDealAndADealClosesEveryBox)
{
    KeySearchBoard board;
    for (int b = 0; b < boxCount; ++b)
        ASSERT_FALSE(board.canOpen(b)) << "box " << b;

    std::vector<ScriptedDraw> script = shuffleOf(0);
    script.push_back({0, modeDrawRange});
    const std::vector<ScriptedDraw> again = shuffleOf(0);
    script.insert(script.end(), again.begin(), again.end());
    DrawScript draws(script);
    board.setupBoard(draws.draw());
    board.openBox(firstEmpty, draws.draw());
    board.openBox(aBomb, draws.draw());
    board.setupBoard(draws.draw());
    for (int b = 0; b < boxCount; ++b) {
        EXPECT_TRUE(board.canOpen(b)) << "box " << b;
        EXPECT_FALSE(board.boxOpened(b)) << "box " << b;
    }
    EXPECT_EQ(board.opensLeft(), opensPerDeal);
    EXPECT_EQ(board.keysLeft(), keysToFind);
}

// A run of failures through the modes 0 -> 1 -> 3 -> 1 -> 4 -> 0: each deal is dealt in the mode the
// failure before it drew, from the order the deal before it left.
TEST(KeySearchRules, EachDealUsesTheDrawnModeAndTheOrderLeftBefore)
{
    struct Step {
        int mode, bombs, keys; // this deal
        std::int32_t modeDraw; // the failure that ends it
    };
    const Step run[] = {
        {0, 4, 2, 100}, {1, 20, 2, 100}, {3, 0, 2, 32}, {1, 20, 2, 120}, {4, 4, 30, 0},
    };
    KeySearchBoard board;
    BoxOrder expectedOrder = identityOrder();
    for (const Step& step : run) {
        SCOPED_TRACE("deal in mode " + std::to_string(step.mode));
        std::vector<ScriptedDraw> script = shuffleOf(0);
        script.push_back({step.modeDraw, modeDrawRange});
        DrawScript draws(script);
        ASSERT_EQ(board.boardMode(), step.mode);
        board.setupBoard(draws.draw());
        expectedOrder = rotatedOnce(expectedOrder);
        EXPECT_EQ(board.boxOrder(), expectedOrder);
        const auto contents = contentsOf(board);
        EXPECT_EQ(countOf(contents, BoxContent::Bomb), step.bombs);
        EXPECT_EQ(countOf(contents, BoxContent::Key), step.keys);
        // Keys left alone, the deal fails: on a bomb, or (in mode 3) on the twentieth empty box.
        OpenOutcome outcome = OpenOutcome::Empty;
        for (int b = 0; b < boxCount && outcome != OpenOutcome::Failed; ++b) {
            if (board.boxContent(b) != BoxContent::Key)
                outcome = board.openBox(b, draws.draw());
        }
        EXPECT_EQ(outcome, OpenOutcome::Failed);
        EXPECT_TRUE(draws.allUsed());
    }
    EXPECT_EQ(board.boardMode(), 0);
}

} // namespace
