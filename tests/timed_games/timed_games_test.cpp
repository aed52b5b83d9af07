// What every timed game owes the run, checked over every timed game of the screen list: a new game is
// covered by being listed. Entered with a carried value it counts down from it; left alone it runs out
// of time to its game-over screen; closed while the picture library is loaded, the program ends. The
// library rule is checked over every screen that takes pictures from the library, the puzzle included.

#include "app/screen_list.h"
#include "flow/timed_game.h"
#include "runtime/sim/simulation.h"
#include "support/test_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace rt;
using rinne::LibraryScreen;
using rinne::TimedGame;
using rinne::ClockAtClear;
using rinne::TimedGameDesign;
using testing_support::testEntry;

// The screen list, plus a story screen stand-in that hands over into a game with a clock value.
std::vector<ScreenEntry> screensWithCarrier(const std::string& game, int carriedSeconds)
{
    std::vector<ScreenEntry> screens = rinne::gameScreens();
    screens.push_back(testEntry("carrier", {button("go", pxRect(0, 0, 80, 30), "go")}, [=](auto& s) {
        s.button("go").onClick([&s, game, carriedSeconds] {
            s.handOver(game, [&](Screen& next) { next.label("nokoritimeyou").setNumber(carriedSeconds); });
        });
    }));
    return screens;
}

struct Listed {
    std::string name;
    bool timed = false;
    TimedGameDesign design;
};

void PrintTo(const Listed& screen, std::ostream* out)
{
    *out << screen.name;
}

// Every built screen of the list that uses the picture library, with its clock if it has one.
std::vector<Listed> libraryScreens()
{
    std::vector<Listed> found;
    for (const ScreenEntry& entry : rinne::gameScreens()) {
        if (!entry.make)
            continue;
        Simulation sim(rinne::gameScreens());
        sim.start(entry.name);
        Screen& screen = sim.screen(entry.name);
        if (const auto* timed = dynamic_cast<const TimedGame*>(&screen))
            found.push_back({entry.name, true, timed->clockDesign()});
        else if (dynamic_cast<const LibraryScreen*>(&screen))
            found.push_back({entry.name, false, {}});
    }
    return found;
}

std::string nameOf(const ::testing::TestParamInfo<Listed>& info)
{
    return info.param.name;
}

class TimedGames : public ::testing::TestWithParam<Listed> {};
class LibraryUsers : public ::testing::TestWithParam<Listed> {};

TEST_P(TimedGames, StartFromTheCarriedValueAndRunOutToTheirTarget)
{
    const Listed& game = GetParam();
    constexpr int carried = 5;
    Simulation sim(screensWithCarrier(game.name, carried));
    sim.start("carrier");
    sim.click("carrier", "go");
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{game.name});
    EXPECT_EQ(sim.screen(game.name).label("nokoritimeyou").caption(), "5");
    sim.advance(1000);
    EXPECT_EQ(sim.screen(game.name).label("nokoritimeyou").caption(), "4");
    EXPECT_EQ(sim.screen(game.name).label("second").caption(), "4");
    EXPECT_TRUE(sim.screen(game.name).label("minute").visible());
    sim.advance((carried - 1) * 1000);
    ASSERT_TRUE(sim.isLoaded(game.name)) << "handed over one tick early";
    EXPECT_EQ(sim.screen(game.name).label("second").caption(), "0");
    sim.advance(1000);
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{game.design.timeUpTarget});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{game.design.timeUpTarget}) << "the library stayed loaded";
}

TEST_P(TimedGames, StartFromTheirDesignValueFromTheWarpZone)
{
    const Listed& game = GetParam();
    bool warped = false;
    for (int k = 1; k <= 16 && !warped; ++k) {
        Simulation sim(rinne::gameScreens());
        sim.start("warpzone");
        sim.click("warpzone", "warpbutton" + std::to_string(k));
        if (!sim.isVisible(game.name))
            continue;
        warped = true;
        EXPECT_EQ(sim.screen(game.name).label("nokoritimeyou").caption(), game.design.startSeconds);
        sim.advance(1000);
        EXPECT_EQ(sim.screen(game.name).label("nokoritimeyou").number(), std::stoi(game.design.startSeconds) - 1);
    }
    EXPECT_TRUE(warped) << "no warp button leads to " << game.name;
}

// Every timed game draws, and reseeds as it loads: without it, a warp into the game right after the
// program starts would deal the same board on every launch. Loaded a second time, it reseeds again.
TEST_P(TimedGames, ReseedTheRandomSourceEachTimeTheyLoad)
{
    const Listed& game = GetParam();
    Simulation sim(rinne::gameScreens());
    sim.start("warpzone");
    ASSERT_EQ(sim.random().randomizeCount(), 0u);
    sim.manager().loadScreen(game.name);
    EXPECT_EQ(sim.random().randomizeCount(), 1u);
    sim.manager().unloadScreen(game.name);
    sim.manager().loadScreen(game.name);
    EXPECT_EQ(sim.random().randomizeCount(), 2u);
}

TEST_P(LibraryUsers, ClosingTheWindowWithTheLibraryLoadedEndsTheProgram)
{
    const Listed& screen = GetParam();
    Simulation sim(rinne::gameScreens());
    sim.start(screen.name);
    sim.manager().loadScreen("sozai");
    sim.advance(3000); // past the title card
    sim.close(screen.name);
    EXPECT_TRUE(sim.hasEnded());
    EXPECT_TRUE(sim.loadedScreens().empty());
}

// Built on first use, not at static initialisation: the screen list needs the embedded story text.
const std::vector<Listed>& listed()
{
    static const std::vector<Listed> screens = libraryScreens();
    return screens;
}

std::vector<Listed> timedOnly()
{
    std::vector<Listed> timed;
    for (const Listed& screen : listed()) {
        if (screen.timed)
            timed.push_back(screen);
    }
    return timed;
}

INSTANTIATE_TEST_SUITE_P(ScreenList, TimedGames, ::testing::ValuesIn(timedOnly()), nameOf);
INSTANTIATE_TEST_SUITE_P(ScreenList, LibraryUsers, ::testing::ValuesIn(listed()), nameOf);

// The tables above are built from the list; make sure they hold what they should, not nothing by accident.
TEST(ScreenList, EveryGameIsFound)
{
    std::vector<std::string> names;
    for (const Listed& screen : listed())
        names.push_back(screen.name + (screen.timed ? " (timed)" : ""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"ninepazzle", "slotmashine (timed)", "keysearch2 (timed)", "manasugo (timed)",
                                        "movemove (timed)", "purasufight (timed)", "bossbuttle (timed)"}));
}

// What the clock does at each game's clear, as the games are designed: a declaration changed by
// mistake would let the win screen run the clock out, or freeze a clock that should run on.
TEST(ScreenList, EachGameDeclaresWhatItsClearDoesToTheClock)
{
    const std::map<std::string, ClockAtClear> designed = {
        {"slotmashine", ClockAtClear::Stops}, {"keysearch2", ClockAtClear::Stops},
        {"manasugo", ClockAtClear::Stops},    {"movemove", ClockAtClear::KeepsRunning},
        {"purasufight", ClockAtClear::Stops}, {"bossbuttle", ClockAtClear::KeepsRunning},
    };
    for (const Listed& game : timedOnly()) {
        ASSERT_TRUE(designed.contains(game.name)) << game.name;
        EXPECT_EQ(game.design.atClear, designed.at(game.name)) << game.name;
    }
}

// The clear step itself, on a stand-in game with either declaration.
class ClearedGame : public TimedGame {
public:
    static constexpr TimedGameDesign design(ClockAtClear atClear)
    {
        return {
            .startSeconds = "100", .clockAt = {0, 0, 60, 0, 120, 0, 180, 0}, .clearTarget = "next", .atClear = atClear};
    }
    ClearedGame(ScreenManager& manager, ClockAtClear atClear)
        : TimedGame(manager, "game", {"game", 300, 200, Border::Fixed, {}}, layoutFor(design(atClear)), design(atClear))
    {
        button("win").onClick([this] { clear(); });
        button("leave").onClick([this] { leaveWithClock(); });
    }

private:
    static Layout layoutFor(const TimedGameDesign& timing)
    {
        Layout layout = TimedGame::clockLabels(timing);
        layout.push_back(TimedGame::tickTimer(timing));
        layout.push_back(rt::button("win", pxRect(0, 100, 50, 30), "win"));
        layout.push_back(rt::button("leave", pxRect(100, 100, 50, 30), "leave"));
        return layout;
    }
};

TEST(TimedGameClear, StopsOrKeepsTheClockAsDeclared)
{
    for (const ClockAtClear atClear : {ClockAtClear::Stops, ClockAtClear::KeepsRunning}) {
        const bool stops = atClear == ClockAtClear::Stops;
        SCOPED_TRACE(stops ? "stops" : "keeps running");
        std::vector<ScreenEntry> screens = rinne::gameScreens();
        screens.push_back({"game", ScreenKind::Game,
                           [atClear](ScreenManager& m) { return std::make_unique<ClearedGame>(m, atClear); }});
        screens.push_back(testEntry("next", {label("nokoritimeyou", pxRect(0, 0, 50, 20), "0"),
                                             label("minute", pxRect(0, 20, 50, 20), "0"),
                                             label("second", pxRect(0, 40, 50, 20), "0")}));
        Simulation sim(std::move(screens));
        sim.start("game");
        sim.advance(2000);
        sim.click("game", "win");
        sim.advance(3000);
        EXPECT_EQ(sim.screen("game").label("nokoritimeyou").number(), stops ? 98 : 95);
        sim.click("game", "leave");
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"next"});
        EXPECT_EQ(sim.screen("next").label("second").caption(), stops ? "38" : "35");
    }
}

} // namespace
