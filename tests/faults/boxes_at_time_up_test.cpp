// Every message box of the game held open while the clock runs out. The clock keeps running behind a
// box, so time-up hands over to the game-over screen under the feet of the handler that waits in it;
// the rest of that handler must then do nothing harmful, and the run must end cleanly on its game-over
// screen with nothing else loaded. Boxes shown once the clock has stopped simply wait for the player.
//
// Nobody lists the boxes here: each screen is played by its whole-run player on the game's own seeded
// draws, seed after seed, every box the players meet is collected with the first seed that opens it,
// and each is then held open on that seed. A box added to a game is checked as soon as a player meets
// it on one of those seeds.

#include "app/screen_list.h"
#include "flow/timed_game.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/keysearch2_player.h"
#include "support/manasugo_player.h"
#include "support/movemove_player.h"
#include "support/purasufight_player.h"
#include "support/puzzle_player.h"
#include "support/slot_player.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Longer than any clock holds, shorter than the players' own give-up bound of an hour.
constexpr std::int64_t heldMs = 2'100'000;
constexpr std::int64_t readingMs = 1000;

// A screen's seeds are played until this many in a row have met no box not met before (or its own
// bound is reached): the rarest box known so far first opens on the fifth seed.
constexpr int quietSeeds = 40;

struct Stage {
    const char* screen;
    // What the player does on the screen until the run leaves it.
    std::function<void(Simulation&)> play;
    int mostSeeds;
};

void readTheLastEpilogue(Simulation& sim)
{
    clickThroughText(sim, "mesareaepi3");
    sim.advance(5000);
}

const Stage stages[] = {
    {"ninepazzle", [](Simulation& sim) { playPuzzle(sim); }, 2},
    {"slotmashine", [](Simulation& sim) { playSlotMachine(sim); }, 400},
    {"keysearch2", [](Simulation& sim) { playKeySearch(sim); }, 50},
    {"manasugo", [](Simulation& sim) { playSugoroku(sim); }, 400},
    {"movemove", [](Simulation& sim) { playCatGuessing(sim); }, 20},
    {"purasufight", [](Simulation& sim) { playAdditionBridge(sim); }, 50},
    {"bossbuttle", [](Simulation& sim) { playBossBattle(sim, BossPlan::Fight); }, 400},
    // No clock on the last epilogue: its hint simply waits, and the window stays.
    {"mesareaepi3", readTheLastEpilogue, 1},
};

void PrintTo(const Stage& stage, std::ostream* out)
{
    *out << stage.screen;
}

// Where time running out behind a box would lead, or nothing if the clock does not count behind it.
std::optional<std::string> timeUpTargetBehind(Simulation& sim, const MessageBoxRecord& box)
{
    Screen& screen = sim.screen(box.screen);
    const auto* game = dynamic_cast<const rinne::TimedGame*>(&screen);
    if (game == nullptr || !screen.timer(game->clockDesign().tickTimer).isEnabled())
        return std::nullopt;
    return game->clockDesign().timeUpTarget;
}

struct MetBox {
    MessageBoxRecord box;
    std::uint64_t seed;
    // Where the run ends when the box is held: the time-up screen if the clock ran behind it, else
    // where the run went with the box read and closed.
    std::string endsOn;
};

bool sameBox(const MessageBoxRecord& a, const MessageBoxRecord& b)
{
    return a.screen == b.screen && a.title == b.title && a.text == b.text;
}

std::vector<MetBox> everyBoxMet(const Stage& stage)
{
    std::vector<MetBox> met;
    std::uint64_t lastNewSeed = 0;
    for (std::uint64_t seed = 1;
         seed <= static_cast<std::uint64_t>(stage.mostSeeds) && seed <= lastNewSeed + quietSeeds; ++seed) {
        auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        std::vector<std::pair<MessageBoxRecord, std::optional<std::string>>> opened;
        sim->setMessageBoxDelay([&](const MessageBoxRecord& box) {
            opened.emplace_back(box, timeUpTargetBehind(*sim, box));
            return readingMs;
        });
        sim->start(stage.screen);
        stage.play(*sim);
        const std::vector<std::string> end = sim->visibleScreens();
        for (const auto& [box, timeUpTarget] : opened) {
            bool known = false;
            for (const MetBox& m : met)
                known = known || sameBox(m.box, box);
            if (known)
                continue;
            std::string endsOn;
            if (timeUpTarget)
                endsOn = *timeUpTarget;
            else if (end.size() == 1)
                endsOn = end.front();
            met.push_back({box, seed, endsOn});
            lastNewSeed = seed;
        }
    }
    return met;
}

class BoxesAtTimeUp : public ::testing::TestWithParam<Stage> {};

TEST_P(BoxesAtTimeUp, TheRunEndsCleanlyWhateverTheHandlerDoesAfterTheBox)
{
    const Stage& stage = GetParam();
    for (const MetBox& met : everyBoxMet(stage)) {
        SCOPED_TRACE(met.box.screen + " \"" + met.box.title + "\" \"" + met.box.text + "\", seed " +
                     std::to_string(met.seed));
        ASSERT_FALSE(met.endsOn.empty()) << "the run went on to more than one window after the box";
        auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), met.seed);
        bool held = false;
        sim->setMessageBoxDelay([&](const MessageBoxRecord& box) {
            if (held || !sameBox(box, met.box))
                return readingMs;
            held = true;
            return heldMs;
        });
        sim->start(stage.screen);
        stage.play(*sim);
        ASSERT_TRUE(held) << "the same seed no longer opens the box";
        EXPECT_EQ(sim->visibleScreens(), std::vector<std::string>{met.endsOn});
        EXPECT_EQ(sim->loadedScreens(), std::vector<std::string>{met.endsOn}) << "something stayed loaded";
        sim->close(met.endsOn);
        EXPECT_TRUE(sim->hasEnded());
        std::printf("%s \"%s\" \"%s\": held open on seed %llu, ends on %s\n", met.box.screen.c_str(),
                    met.box.title.c_str(), met.box.text.c_str(), static_cast<unsigned long long>(met.seed),
                    met.endsOn.c_str());
    }
}

std::string stageName(const ::testing::TestParamInfo<Stage>& info)
{
    return info.param.screen;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BoxesAtTimeUp, ::testing::ValuesIn(stages), stageName);

} // namespace
