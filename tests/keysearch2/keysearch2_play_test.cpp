// The key search on the simulation host, by clicks on its boxes: what each deal holds, what an opening
// shows, the failure sequence and its penalty, and the clicks the grid does not take.

#include "support/key_search_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace testing_support;

// In the first deal (one all-zero shuffle, mode 0) the bombs are boxes 35, 0, 1 and 2, the keys
// boxes 3 and 4, and boxes 5..34 are empty.
constexpr int firstKey = 3;
constexpr int secondKey = 4;
constexpr int aBomb = 0;

std::vector<int> empties(int count)
{
    std::vector<int> boxes;
    for (int box = 5; box < 5 + count; ++box)
        boxes.push_back(box);
    return boxes;
}

void expectFreshDeal(KeySearchDriver& game)
{
    EXPECT_EQ(game.count(Shown::Closed), boxCount);
    EXPECT_EQ(game.caption("lastopen"), "20");
    EXPECT_EQ(game.caption("lastkey"), "2");
}

// Each failure draws the next mode; the revealed grid then shows the whole deal it ended, box by box,
// and the next deal shuffles on from that deal's order.
TEST(KeySearchGame, DealsFollowTheDrawnModeAndCarryTheOrderOn)
{
    struct Deal {
        int mode;
        int bombs, keys; // in order places: bombs first, then keys; the rest are empty
        int modeDraw;    // the failure that ends this deal
    };
    const Deal deals[] = {
        {0, 4, 2, 112}, // the first deal after load is always mode 0
        {2, 2, 2, 96},   {1, 20, 2, 100},
        {3, 0, 2, 32}, // the single bomb is a key: only running out of openings fails it
        {1, 20, 2, 120}, {4, 4, 30, 0},
        {0, 4, 2, 0},
    };
    KeySearchDriver game;
    game.start();
    game.waitForTitleCard();
    int dealt = 1;
    for (const Deal& deal : deals) {
        SCOPED_TRACE("deal " + std::to_string(dealt) + " in mode " + std::to_string(deal.mode));
        expectFreshDeal(game);
        game.queueModeDraw(deal.modeDraw);
        if (deal.bombs == 0) {
            for (int place = deal.keys; place < deal.keys + 20; ++place)
                game.open(boxAt(dealt, place));
        } else {
            game.open(boxAt(dealt, 0));
        }
        game.sim.advance(revealAfterMs);
        for (int place = 0; place < boxCount; ++place) {
            const Shown expected = place < deal.bombs               ? Shown::Bomb
                                   : place < deal.bombs + deal.keys ? Shown::Key
                                                                    : Shown::Nothing;
            ASSERT_EQ(game.shown(boxAt(dealt, place)), expected) << "place " << place << ", box " << boxAt(dealt, place)
                                                                 << " shows " << text(game.shown(boxAt(dealt, place)));
        }
        EXPECT_EQ(game.count(Shown::Nothing), boxCount - deal.bombs - deal.keys) << "empty boxes vanish";
        game.queueDeal();
        game.sim.advance(newDealAfterMs - revealAfterMs);
        ++dealt;
    }
    EXPECT_EQ(game.sim.random().pending(), 0u) << "every scripted draw was made, in its place";
}

TEST(KeySearchGame, AnOpeningShowsWhatTheBoxHolds)
{
    KeySearchDriver game;
    game.start();
    game.waitForTitleCard();

    game.open(5);
    EXPECT_EQ(game.shown(5), Shown::Nothing) << "an empty box vanishes";
    EXPECT_EQ(game.caption("lastopen"), "19");
    EXPECT_EQ(game.caption("lastkey"), "2");

    game.open(firstKey);
    EXPECT_EQ(game.shown(firstKey), Shown::Key);
    EXPECT_EQ(game.caption("lastopen"), "18");
    EXPECT_EQ(game.caption("lastkey"), "1");

    game.queueModeDraw(0);
    game.open(aBomb);
    EXPECT_EQ(game.shown(aBomb), Shown::Bomb);
    EXPECT_EQ(game.caption("lastopen"), "17");
    EXPECT_EQ(game.count(Shown::Closed), boxCount - 3) << "nothing else is shown before the reveal";
    EXPECT_TRUE(game.game().timer("bombwaitflg").isEnabled());
}

// The failure sequence, from a bomb opened at 2500 ms: the burst from 3500 to 5500, the penalty and
// the revealed grid at 5500, the new deal at 6500. No clock tick falls on those moments. The grid
// takes no click at any stage.
TEST(KeySearchGame, TheFailureSequenceStepByStep)
{
    KeySearchDriver game;
    game.start();
    game.waitForTitleCard();
    game.queueModeDraw(0);
    game.open(aBomb);

    struct Moment {
        int afterMs; // since the bomb
        bool burst;
        int seconds;
        int closedBoxes;
    };
    const Moment moments[] = {
        {0, false, 998, 35},
        {burstAfterMs - 1, false, 997, 35},
        {burstAfterMs, true, 997, 35},
        {revealAfterMs - 1, true, 995, 35},
        {revealAfterMs, false, 987, 0}, // eight seconds off; keys and bombs shown, the rest gone
        {newDealAfterMs - 1, false, 986, 0},
    };
    int at = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.afterMs) + " ms after the bomb");
        game.sim.advance(m.afterMs - at);
        at = m.afterMs;
        EXPECT_EQ(game.shows("Image1"), m.burst);
        EXPECT_EQ(game.seconds(), m.seconds);
        EXPECT_EQ(game.count(Shown::Closed), m.closedBoxes);
        // A click on a box (beside the burst, or under it) changes nothing.
        for (int box : {5, 14}) {
            const Shown before = game.shown(box);
            game.open(box);
            EXPECT_EQ(game.shown(box), before) << "box " << box;
        }
        EXPECT_EQ(game.caption("lastopen"), "19");
    }
    EXPECT_EQ(game.count(Shown::Key), 2);
    EXPECT_EQ(game.count(Shown::Bomb), 4);

    game.queueDeal();
    game.sim.advance(1);
    expectFreshDeal(game);
    game.open(5);
    EXPECT_EQ(game.caption("lastopen"), "19") << "the grid takes clicks again";
    EXPECT_EQ(game.seconds(), 986) << "the penalty was taken once";
}

// The opening that uses the last try never counts a key, and a bomb found with it draws the mode
// twice: whatever the box held, one failure sequence follows and one penalty is taken. Openings start
// at 2500 ms, so the reveal comes at 5500 ms, between two clock ticks.
TEST(KeySearchGame, TheTwentiethOpening)
{
    struct Case {
        const char* what;
        std::vector<int> before; // the first nineteen openings
        int last;
        std::vector<int> modeDraws;
        const char* keysShown;
    };
    std::vector<int> keyThenEmpties = {firstKey};
    for (int box : empties(18))
        keyThenEmpties.push_back(box);
    const Case cases[] = {
        {"an empty box", empties(19), 24, {0}, "2"},
        {"the first key", empties(19), firstKey, {0}, "2"},
        {"the second key", keyThenEmpties, secondKey, {0}, "1"},
        // 0 -> 1 on the first draw; the second reads mode 1's row, where 100 leads to mode 3.
        {"a bomb", empties(19), aBomb, {100, 100}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeySearchDriver game;
        game.start();
        game.waitForTitleCard();
        game.openAll(c.before);
        EXPECT_EQ(game.caption("lastopen"), "1");
        for (int d : c.modeDraws)
            game.queueModeDraw(d);
        game.open(c.last);
        EXPECT_EQ(game.caption("lastopen"), "0");
        EXPECT_EQ(game.caption("lastkey"), c.keysShown);
        EXPECT_EQ(game.sim.random().pending(), 0u) << "the mode drawn as often as the case says";

        game.sim.advance(burstAfterMs);
        EXPECT_TRUE(game.shows("Image1"));
        game.sim.advance(revealAfterMs - burstAfterMs);
        EXPECT_FALSE(game.shows("Image1"));
        EXPECT_EQ(game.count(Shown::Closed), 0);
        EXPECT_EQ(game.seconds(), 1000 - 5 - 8) << "eight seconds taken once";
        game.queueDeal();
        game.sim.advance(newDealAfterMs - revealAfterMs);
        expectFreshDeal(game);
        EXPECT_EQ(game.seconds(), 1000 - 6 - 8);
        EXPECT_FALSE(game.game().timer("bombwaitflg").isEnabled()) << "no second sequence queued";
    }

    // After the bomb case the new deal is in mode 3: the first place of its order holds a key.
    KeySearchDriver game;
    game.start();
    game.waitForTitleCard();
    game.openAll(empties(19));
    game.queueModeDraw(100);
    game.queueModeDraw(100);
    game.open(aBomb);
    game.queueDeal();
    game.sim.advance(newDealAfterMs);
    game.open(boxAt(2, 0));
    EXPECT_EQ(game.shown(boxAt(2, 0)), Shown::Key);
    EXPECT_EQ(game.caption("lastkey"), "1");
}

TEST(KeySearchGame, ClicksTheGridDoesNotTake)
{
    {
        SCOPED_TRACE("under the title card");
        KeySearchDriver game;
        game.start();
        for (int atMs : {0, titleCardMs - 1}) {
            game.sim.advance(atMs - game.sim.now());
            game.open(5);
            game.open(firstKey);
            EXPECT_EQ(game.count(Shown::Closed), boxCount);
            EXPECT_EQ(game.caption("lastopen"), "20");
        }
        game.sim.advance(1);
        EXPECT_FALSE(game.shows("Image4"));
        game.open(5);
        EXPECT_EQ(game.caption("lastopen"), "19") << "the card is gone";
    }
    {
        SCOPED_TRACE("an opened box");
        KeySearchDriver game;
        game.start();
        game.waitForTitleCard();
        game.open(firstKey);
        game.open(firstKey);
        game.open(5);
        game.open(5);
        EXPECT_EQ(game.caption("lastopen"), "18");
        EXPECT_EQ(game.caption("lastkey"), "1") << "a key counts once";
    }
    {
        SCOPED_TRACE("after the second key");
        KeySearchDriver game;
        game.start();
        game.waitForTitleCard();
        game.openAll({firstKey, secondKey});
        for (int waitedMs : {0, 1500, 60000}) {
            game.sim.advance(waitedMs);
            game.openAll({5, aBomb});
            EXPECT_EQ(game.shown(5), Shown::Closed);
            EXPECT_EQ(game.shown(aBomb), Shown::Closed);
            EXPECT_EQ(game.caption("lastopen"), "18");
            EXPECT_EQ(game.caption("lastkey"), "0");
        }
    }
}

} // namespace
