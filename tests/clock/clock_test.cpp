// The thirty-minute clock: the tick of a timed game, penalties, time-up, and the clock carried from
// story screen to game and back. A small timed game of our own stands in for the real ones, so these
// cases do not depend on any game's rules.

#include "app/screen_list.h"
#include "flow/game_clock.h"
#include "runtime/sim/simulation.h"
#include "support/area_select.h"
#include "support/story_play.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {
using namespace rt;
using namespace rinne;
using testing_support::TestScreen;
using testing_support::playStoryScreen;

// The clock labels as the game showed them when it was unloaded, for cases that end in time-up.
struct LastShown {
    // Captions of the three clock labels, copied in the game's unload.
    std::string nokoritimeyou, minute, second;
};

constexpr clock::Placement gameClockAt{432, 0, 496, 8, 528, 0, 584, 8};

// A timed game: the clock labels, the one-second tick, a button that costs eight seconds, and a clear
// button that copies the clock into `clearTarget`. Its formLoad writes `loadValue`, the way the key
// search writes "1000".
ScreenEntry timedGame(const std::string& name, std::string loadValue, std::string timeUpTarget,
                      std::shared_ptr<LastShown> lastShown = nullptr, std::string clearTarget = "mesarea4")
{
    // The timed-game labels, placed at gameClockAt, start at 1785.
    Layout layout = clock::timedGameLabels(gameClockAt, "1785");
    layout.push_back(button("penalty", pxRect(0, 100, 80, 30), "罰"));
    layout.push_back(button("clear", pxRect(100, 100, 80, 30), "クリア"));
    layout.push_back(timer("countdown", 1000, true));
    return testing_support::testEntry(name, layout, [=](TestScreen& s) {
        // Each tick goes through clock::countdownTick, so the shared clock code is what these
        // cases test; time-up leads to timeUpTarget.
        s.timer("countdown").onTick([&s, timeUpTarget] { clock::countdownTick(s, timeUpTarget); });
        s.button("penalty").onClick([&s] { clock::takePenalty(s, 8); });
        s.button("clear").onClick([&s, clearTarget] {
            // The countdown stops before the hand-over, so the clock copied into the story is the
            // last one shown.
            s.timer("countdown").setEnabled(false);
            s.handOver(clearTarget, [&s](Screen& story) { clock::copyClock(s, story); });
        });
        // loadValue is set in formLoad, so a test can see whether a clock carried from a story
        // screen replaces it.
        s.onLoad = [loadValue](TestScreen& t) { t.label("nokoritimeyou").setCaption(loadValue); };
        // lastShown is given only by cases that end in time-up, where the screen is gone before
        // they can read it.
        s.onUnload = [lastShown](TestScreen& t) {
            if (lastShown)
                *lastShown = {t.label("nokoritimeyou").caption(), t.label("minute").caption(),
                              t.label("second").caption()};
        };
    });
}

// The game's screens with `replacement` in place of the entry of the same name, or added.
std::vector<ScreenEntry> screensWith(std::vector<ScreenEntry> replacements)
{
    std::vector<ScreenEntry> screens = gameScreens();
    // replacements is taken by value, so each entry can be moved into place.
    for (ScreenEntry& replacement : replacements) {
        auto same = std::find_if(screens.begin(), screens.end(),
                                 [&](const ScreenEntry& e) { return e.name == replacement.name; });
        if (same != screens.end())
            *same = std::move(replacement);
        else
            screens.push_back(std::move(replacement));
    }
    return screens;
}

std::string caption(Simulation& sim, std::string_view screen, std::string_view label)
{
    return sim.screen(screen).label(label).caption();
}

TEST(GameClock, CountsDownOnceASecondAndHandsOverOneTickAfterZero)
{
    for (const char* target : {"gameover", "gameover2"}) {
        SCOPED_TRACE(target);
        Simulation sim(screensWith({timedGame("clockgame", "1785", target)}));
        sim.start("clockgame");
        // The minute and second labels stay hidden until the first tick.
        EXPECT_FALSE(sim.screen("clockgame").label("minute").visible());
        EXPECT_FALSE(sim.screen("clockgame").label("second").visible());

        sim.advance(999);
        EXPECT_EQ(caption(sim, "clockgame", "nokoritimeyou"), "1785");
        sim.advance(1);
        // 1784 = 29 × 60 + 44.
        EXPECT_EQ(caption(sim, "clockgame", "nokoritimeyou"), "1784");
        EXPECT_EQ(caption(sim, "clockgame", "minute"), "29");
        EXPECT_EQ(caption(sim, "clockgame", "second"), "44");
        EXPECT_TRUE(sim.screen("clockgame").label("minute").visible());
        EXPECT_TRUE(sim.screen("clockgame").label("second").visible());

        // 1784 more ticks take the clock to 0, and the game stays on screen.
        sim.advance(1784 * 1000);
        EXPECT_EQ(caption(sim, "clockgame", "nokoritimeyou"), "0");
        EXPECT_EQ(caption(sim, "clockgame", "minute"), "0");
        EXPECT_EQ(caption(sim, "clockgame", "second"), "0");
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"clockgame"});

        // The next tick after 0 hands over, leaving only the target loaded.
        sim.advance(1000);
        EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{target});
        EXPECT_TRUE(sim.isVisible(target));
    }
}

TEST(GameClock, APenaltyShowsOnlyAtTheNextTick)
{
    struct Case {
        const char* start;
        const char* shownAfterOneTick[2];
        const char* afterPenalty;
        const char* shownAtNextTick[2];
        bool timeUp;
    };
    // 1785 ticks to 1784 (29:44), the penalty makes it 1776, and the next tick gives 1775, shown
    // as 29:35. From 4: the tick gives 3 (0:3), the penalty -5, and the next tick -6, shown as 0
    // and -6.
    const std::vector<Case> cases = {
        {"1785", {"29", "44"}, "1776", {"29", "35"}, false},
        {"4", {"0", "3"}, "-5", {"0", "-6"}, true}, // below zero: time-up in the same tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        auto lastShown = std::make_shared<LastShown>();
        Simulation sim(screensWith({timedGame("clockgame", c.start, "gameover", lastShown)}));
        sim.start("clockgame");
        sim.advance(1000);
        sim.advance(500);
        sim.click("clockgame", "penalty");
        // The penalty changes only the number; minute and second keep what the last tick showed.
        EXPECT_EQ(caption(sim, "clockgame", "nokoritimeyou"), c.afterPenalty);
        EXPECT_EQ(caption(sim, "clockgame", "minute"), c.shownAfterOneTick[0]);
        EXPECT_EQ(caption(sim, "clockgame", "second"), c.shownAfterOneTick[1]);

        sim.advance(500);
        if (c.timeUp) {
            EXPECT_EQ(lastShown->nokoritimeyou, "-6");
            EXPECT_EQ(lastShown->minute, c.shownAtNextTick[0]);
            EXPECT_EQ(lastShown->second, c.shownAtNextTick[1]);
            EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"gameover"});
        } else {
            EXPECT_EQ(caption(sim, "clockgame", "minute"), c.shownAtNextTick[0]);
            EXPECT_EQ(caption(sim, "clockgame", "second"), c.shownAtNextTick[1]);
            EXPECT_TRUE(sim.isVisible("clockgame"));
        }
    }
}

TEST(StoryClock, StoryScreensShowTheirDesignValues)
{
    struct Case {
        const char* screen;
        const char* minute;
        const char* second;
        int minuteXPx, minuteUnitXPx, secondXPx, secondUnitXPx;
        const char* nokoritimeyou; // nullptr: no such label
        bool secondsShown;
    };
    // Each number label holds the design minutes and seconds in seconds: 26:40 = 1600, 18:31 =
    // 1111, 16:20 = 980, 8:00 = 480.
    const std::vector<Case> cases = {
        {"mesarea3", "30", "0", 448, 504, 520, 576, nullptr, false},
        {"mesarea4", "26", "40", 464, 520, 536, 592, "1600", false},
        {"mesarea5", "18", "31", 464, 520, 536, 592, "1111", true},
        {"mesarea6", "16", "20", 472, 528, 544, 600, "980", false},
        {"mesarea7", "8", "0", 488, 528, 544, 600, "480", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Simulation sim(gameScreens());
        sim.start(c.screen);
        Screen& s = sim.screen(c.screen);
        const Label& minute = s.label("minute");
        const Label& second = s.label("second");
        EXPECT_EQ(minute.caption(), c.minute);
        EXPECT_EQ(second.caption(), c.second);
        EXPECT_TRUE(minute.visible());
        EXPECT_TRUE(second.visible());
        EXPECT_EQ(minute.font().points, 21.75);
        EXPECT_EQ(s.label("Label6", 0).caption(), "分");
        EXPECT_EQ(s.label("Label6", 1).caption(), "秒");
        EXPECT_EQ(s.label("Label6", 0).font().points, 18);
        const std::vector<std::pair<const Control*, int>> lefts = {{&minute, c.minuteXPx},
                                                                   {&s.label("Label6", 0), c.minuteUnitXPx},
                                                                   {&second, c.secondXPx},
                                                                   {&s.label("Label6", 1), c.secondUnitXPx}};
        for (const auto& [control, xPx] : lefts) {
            EXPECT_EQ(control->rect().left, px(xPx)) << control->displayName();
            EXPECT_EQ(control->rect().top, 0) << control->displayName();
        }
        // mesarea3 has no number label; its 30:00 is shown only by minute and second.
        if (!c.nokoritimeyou) {
            EXPECT_EQ(s.find("nokoritimeyou"), nullptr);
            continue;
        }
        const Label& seconds = s.label("nokoritimeyou");
        EXPECT_EQ(seconds.caption(), c.nokoritimeyou);
        EXPECT_EQ(seconds.visible(), c.secondsShown);
        if (c.secondsShown) {
            EXPECT_EQ(seconds.rect().left, px(8));
            EXPECT_EQ(seconds.rect().top, 0);
            EXPECT_EQ(seconds.rect().width, px(33));
            EXPECT_EQ(seconds.rect().height, px(17));
            EXPECT_TRUE(seconds.font().isDefault());
        }
    }
    // mesarea1 has no clock labels at all.
    Simulation sim(gameScreens());
    sim.start("mesarea1");
    EXPECT_EQ(sim.screen("mesarea1").find("minute"), nullptr);
    EXPECT_EQ(sim.screen("mesarea1").find("nokoritimeyou"), nullptr);
}

TEST(StoryClock, EachStepIntoAGameCostsFifteenSecondsAndReplacesTheGamesOwnValue)
{
    struct Case {
        const char* story;
        const char* game;
        const char* carried;
    };
    // Each value is the story's clock less 15 s: 1800 - 15 for the 30:00 of mesarea3, then 1600,
    // 1111, 980 and 480 less 15.
    const std::vector<Case> cases = {
        {"mesarea3", "slotmashine", "1785"}, {"mesarea4", "keysearch2", "1585"}, {"mesarea5", "movemove", "1096"},
        {"mesarea6", "purasufight", "965"},  {"mesarea7", "bossbuttle", "465"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // The game's formLoad writes 1000, so any other value shows the carried clock replaced it.
        Simulation sim(screensWith({timedGame(c.game, "1000", "gameover")}));
        sim.start(c.story);
        sim.advance(60'000); // the story clock stands still however long the player reads
        playStoryScreen(sim, c.story);
        EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{c.game});
        EXPECT_EQ(caption(sim, c.game, "nokoritimeyou"), c.carried);
    }
}

TEST(StoryClock, AWarpToTheKeySearchStoryGivesTheGameItsDesignTime)
{
    Simulation sim(screensWith({timedGame("keysearch2", "1000", "gameover")}));
    sim.start("maintitle");
    testing_support::warpFromTheTitle(sim, "warpbutton6");
    EXPECT_EQ(caption(sim, "mesarea4", "minute"), "26");
    EXPECT_EQ(caption(sim, "mesarea4", "second"), "40");
    playStoryScreen(sim, "mesarea4");
    EXPECT_EQ(caption(sim, "keysearch2", "nokoritimeyou"), "1585");
}

TEST(StoryClock, AClearedGameHandsItsLastDisplayToTheStoryAndOnIntoTheNextGame)
{
    Simulation sim(screensWith({timedGame("slotmashine", "1785", "gameover", nullptr, "mesarea4"),
                                timedGame("keysearch2", "1000", "gameover", nullptr, "manasugo")}));
    sim.start("slotmashine");
    // Five ticks take 1785 to 1780 (29:40). The extra 400 ms is short of another tick.
    sim.advance(5000);
    sim.advance(400);
    sim.click("slotmashine", "clear");
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea4"});
    EXPECT_EQ(caption(sim, "mesarea4", "nokoritimeyou"), "1780");
    EXPECT_EQ(caption(sim, "mesarea4", "minute"), "29");
    EXPECT_EQ(caption(sim, "mesarea4", "second"), "40");
    sim.advance(30'000);
    EXPECT_EQ(caption(sim, "mesarea4", "minute"), "29");
    EXPECT_EQ(caption(sim, "mesarea4", "second"), "40");
    playStoryScreen(sim, "mesarea4");
    // 1780 - 15 for the step from the story into the next game.
    EXPECT_EQ(caption(sim, "keysearch2", "nokoritimeyou"), "1765");
}

} // namespace

namespace {

std::vector<std::string> saidOn(const Simulation& sim, const std::string& screen)
{
    std::vector<std::string> said;
    for (const std::string& line : sim.announcements()) {
        // rfind with position 0 matches only at the start, so this keeps only the announcements of
        // `screen`.
        if (line.rfind(screen + ": ", 0) == 0)
            said.push_back(line.substr(screen.size() + 2));
    }
    return said;
}

TEST(SpokenClock, TheMinutesAsTheyBeginAreSaidAndTheClockIsReadOnlyWhenAsked)
{
    Simulation sim(gameScreens());
    sim.start("keysearch2");
    // 305 s is 5:05, read out on request; after one tick it is read as 5:04.
    sim.screen("keysearch2").label("nokoritimeyou").setCaption("305");
    sim.press("keysearch2", Key::ReadClock);
    sim.advance(1000);
    sim.press("keysearch2", Key::ReadClock);
    // Reaching 300 (5:00) says the five-minute warning unasked.
    sim.advance(4000);                                              // 5:00 now
    sim.advance(59 * 1000);                                         // 4:01
    // From 241 (4:01) the clock is set to 170, below three minutes; the next tick still says the
    // three-minute warning once.
    sim.screen("keysearch2").label("nokoritimeyou").setNumber(170); // a penalty past three minutes
    sim.advance(1000);
    EXPECT_EQ(saidOn(sim, "keysearch2"),
              (std::vector<std::string>{"残り時間 5分5秒", "残り時間 5分4秒", "残り5分", "残り3分"}));
    // The two- and one-minute warnings follow once each, with nothing said at zero.
    sim.advance(200 * 1000); // to time-up: every warning once, none at zero
    const std::vector<std::string> said = saidOn(sim, "keysearch2");
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(said.begin() + 4, said.end()), (std::vector<std::string>{"残り2分", "残り1分"}));
}

TEST(SpokenClock, AStoryScreenReadsItsStandingClock)
{
    Simulation sim(gameScreens());
    sim.start("mesarea4");
    sim.press("mesarea4", Key::ReadClock);
    // A story screen with no clock labels reads out that it has no time limit.
    sim.start("mesarea1");
    sim.press("mesarea1", Key::ReadClock);
    ASSERT_EQ(sim.announcements().size(), 2u);
    EXPECT_EQ(sim.announcements()[0].rfind("mesarea4: 残り時間 ", 0), 0u) << sim.announcements()[0];
    EXPECT_EQ(sim.announcements()[1], "mesarea1: 時間制限はありません");
}

} // namespace
