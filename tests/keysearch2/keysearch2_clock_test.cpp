// The key search under the game clock: where it starts, the clear that stops it for good and carries
// it on to the sugoroku, time running out in each phase, and the run into and out of the screen by
// clicks.

#include "support/key_search_driver.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using namespace testing_support;

constexpr int firstKey = 3;
constexpr int secondKey = 4;
constexpr int aBomb = 0;

TEST(KeySearchClock, TheClearStopsTheClockAndCarriesItIntoTheSugoroku)
{
    KeySearchDriver game(screensWithSugorokuStandIn());
    game.start();
    game.sim.advance(titleCardMs + 700); // openings at 3200 ms: 997 seconds left
    game.openAll({firstKey, secondKey});
    EXPECT_EQ(game.caption("lastkey"), "0");
    EXPECT_FALSE(game.game().timer("countdown").isEnabled());

    game.sim.advance(1499);
    for (const char* picture : {"Image3", "Image2", "Command1"})
        EXPECT_FALSE(game.shows(picture)) << picture;
    game.sim.advance(1);
    for (const char* picture : {"Image3", "Image2", "Command1"})
        EXPECT_TRUE(game.shows(picture)) << picture;

    // Long after, the clock has not moved and the run has not ended.
    game.sim.advance(2'000'000);
    EXPECT_EQ(game.caption("nokoritimeyou"), "997");
    EXPECT_EQ(game.caption("minute"), "16");
    EXPECT_EQ(game.caption("second"), "37");
    EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"keysearch2"});

    game.sim.click("keysearch2", "Command1");
    EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"manasugo"});
    EXPECT_EQ(game.sim.loadedScreens(), std::vector<std::string>{"manasugo"}) << "the key search let the library go";
    EXPECT_EQ(game.sim.screen("manasugo").label("nokoritimeyou").caption(), "997") << "carried with no deduction";
}

// With the game's own screen list the button hands over to the sugoroku with the clock.
TEST(KeySearchClock, TheContinueButtonWithTheGamesOwnScreenList)
{
    KeySearchDriver game;
    game.start();
    game.waitForTitleCard();
    game.openAll({firstKey, secondKey});
    game.sim.advance(1500);
    const std::string seconds = game.caption("nokoritimeyou");
    game.sim.click("keysearch2", "Command1");
    ASSERT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"manasugo"});
    EXPECT_FALSE(game.sim.isLoaded("keysearch2"));
    EXPECT_EQ(game.sim.screen("manasugo").label("nokoritimeyou").caption(), seconds);
}

// Time runs out in each phase before the clear and ends the run on gameover, abandoning whatever
// sequence was running; after the clear the clock stands still. Each case writes the remaining
// seconds (as a story screen's hand-over would) and then plays its openings at once.
TEST(KeySearchClock, TimeRunningOutInEachPhase)
{
    struct Case {
        const char* what;
        int writtenAtMs;
        const char* seconds;
        std::vector<int> opened;
        std::optional<int> gameOverAtMs;
    };
    const Case cases[] = {
        {"under the title card", 0, "1", {}, 2000},
        {"in play", titleCardMs, "1", {5}, 4000},
        {"during the bomb burst", titleCardMs, "2", {aBomb}, 5000},
        // The penalty at 5500 takes 2 to -6; the tick at 6000 makes it -7 and ends the run.
        {"the penalty going below zero", titleCardMs, "5", {aBomb}, 6000},
        {"after the clear", titleCardMs, "2", {firstKey, secondKey}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeySearchDriver game;
        game.start();
        game.sim.advance(c.writtenAtMs);
        game.game().label("nokoritimeyou").setCaption(c.seconds);
        game.queueModeDraw(0);
        game.openAll(c.opened);
        const int limitMs = 20000;
        while (game.sim.now() < limitMs && !game.sim.isVisible("gameover"))
            game.sim.advance(1);
        if (!c.gameOverAtMs) {
            EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"keysearch2"});
            EXPECT_EQ(game.caption("nokoritimeyou"), c.seconds);
            continue;
        }
        EXPECT_EQ(game.sim.now(), *c.gameOverAtMs);
        EXPECT_EQ(game.sim.loadedScreens(), std::vector<std::string>{"gameover"});
    }
}

TEST(KeySearchClock, FromTheWarpZoneTheClockStartsAt1000)
{
    KeySearchDriver game;
    game.sim.start("warpzone");
    game.queueDeal();
    game.sim.click("warpzone", "warpbutton7");
    ASSERT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"keysearch2"});
    EXPECT_EQ(game.caption("nokoritimeyou"), "1000");
    EXPECT_FALSE(game.shows("minute"));
    game.sim.advance(1000);
    EXPECT_EQ(game.caption("nokoritimeyou"), "999");
    EXPECT_EQ(game.caption("minute"), "16");
    EXPECT_EQ(game.caption("second"), "39");
    EXPECT_TRUE(game.shows("minute"));
}

// The story screen before the key search, the game won by clicks, and on into the sugoroku.
TEST(KeySearchClock, TheRunGoesThroughTheKeySearchByClicks)
{
    KeySearchDriver game(screensWithSugorokuStandIn());
    game.sim.start("warpzone");
    game.sim.click("warpzone", "warpbutton6");
    ASSERT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"mesarea4"});
    game.queueDeal();
    testing_support::playStoryScreen(game.sim, "mesarea4");

    ASSERT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"keysearch2"});
    EXPECT_EQ(game.sim.loadedScreens(), (std::vector<std::string>{"keysearch2", "sozai"}));
    EXPECT_EQ(game.caption("nokoritimeyou"), "1585") << "the story's 1600 less the step into the game";
    game.waitForTitleCard();
    game.queueModeDraw(0);
    game.open(aBomb);
    game.queueDeal();
    game.sim.advance(newDealAfterMs);
    // The second deal has moved every box one place on: its keys are boxes 2 and 3.
    game.openAll({boxAt(2, 4), boxAt(2, 5)});
    EXPECT_EQ(game.caption("lastkey"), "0");
    EXPECT_EQ(game.caption("nokoritimeyou"), std::to_string(1585 - 6 - 8)) << "six seconds and one penalty";
    game.sim.advance(1500);
    game.sim.click("keysearch2", "Command1");

    ASSERT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"manasugo"});
    EXPECT_EQ(game.sim.screen("manasugo").label("nokoritimeyou").caption(), std::to_string(1585 - 6 - 8));
    EXPECT_EQ(game.sim.random().pending(), 0u);
}

} // namespace
