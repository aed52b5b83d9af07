// Wall time of a simulated run, title to the last picture, played by the test players on the game's
// own seeded random source (as --seed plays it). The run is the story order below; a stage whose
// screen has no player yet is left out, and the stages around it are played as separate pieces, each
// entered through the warp zone, so the figure covers every screen that can be played today. Once
// every stage has a player, the run is one piece from the title.
//
//   sim-bench --benchmark_filter=run

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/keysearch2_player.h"
#include "support/movemove_player.h"
#include "support/purasufight_player.h"
#include "support/puzzle_player.h"
#include "support/slot_player.h"
#include "support/story_play.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using rt::Simulation;
namespace ts = testing_support;

// Plays its screen from the moment it shows until the next stage's screen shows (or, for the last, to
// the closing picture); false if the run went elsewhere.
using Player = std::function<bool(Simulation&)>;

struct Stage {
    const char* screen;
    Player play;     // empty: no player yet
    int warpButton;  // the warp zone's button that enters this screen; 0 for none
};

bool story(Simulation& sim, const char* screen)
{
    ts::playStoryScreen(sim, screen);
    return true;
}

Player storyPlayer(const char* screen)
{
    return [screen](Simulation& sim) { return story(sim, screen); };
}

bool lastPicture(Simulation& sim)
{
    ts::clickThroughText(sim, "mesareaepi3");
    sim.advance(3000); // the end card after 2 s, the hint a second later
    return sim.screen("mesareaepi3").image("Image1").visible() && !sim.messageBoxes().empty();
}

const std::vector<Stage>& storyOrder()
{
    static const std::vector<Stage> stages = {
        {"maintitle", [](Simulation& sim) { sim.click("maintitle", "Command1"); return true; }, 0},
        {"mesarea1", storyPlayer("mesarea1"), 1},
        {"mesarea2", storyPlayer("mesarea2"), 2},
        {"ninepazzle", [](Simulation& sim) { ts::playPuzzle(sim); return true; }, 3},
        {"mesarea3", storyPlayer("mesarea3"), 4},
        {"slotmashine", [](Simulation& sim) { return ts::playSlotMachine(sim) == ts::SlotResult::Cleared; }, 5},
        {"mesarea4", storyPlayer("mesarea4"), 6},
        {"keysearch2", [](Simulation& sim) { return ts::playKeySearch(sim) == ts::KeySearchResult::Cleared; }, 7},
        {"manasugo", {}, 8},
        {"mesarea5", storyPlayer("mesarea5"), 9},
        {"movemove", [](Simulation& sim) { return ts::playCatGuessing(sim) == ts::CatGuessingResult::Cleared; }, 10},
        {"mesarea6", storyPlayer("mesarea6"), 11},
        {"purasufight", [](Simulation& sim) { return ts::playAdditionBridge(sim) == ts::AdditionBridgeResult::Cleared; }, 12},
        {"mesarea7", storyPlayer("mesarea7"), 13},
        {"bossbuttle", [](Simulation& sim) { return ts::playBossBattle(sim, ts::BossPlan::Fight) == ts::BossResult::Won; }, 14},
        {"mesareaepi1", storyPlayer("mesareaepi1"), 15},
        {"mesareaepi2", storyPlayer("mesareaepi2"), 16},
        {"mesareaepi3", lastPicture, 0},
    };
    return stages;
}

// Consecutive stages that all have players: [first, last).
struct Piece {
    std::size_t first;
    std::size_t last;
};

std::vector<Piece> playablePieces()
{
    const std::vector<Stage>& stages = storyOrder();
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i].play)
            continue;
        if (pieces.empty() || pieces.back().last != i)
            pieces.push_back({i, i});
        pieces.back().last = i + 1;
    }
    return pieces;
}

std::string describe(const Piece& piece)
{
    const std::vector<Stage>& stages = storyOrder();
    return std::string(stages[piece.first].screen) + ".." + stages[piece.last - 1].screen;
}

// Title to the piece's first screen: at once for the title itself, else through the warp zone.
void enter(Simulation& sim, const Stage& stage)
{
    sim.start("maintitle");
    if (std::string(stage.screen) == "maintitle")
        return;
    for (int i = 0; i < 10; ++i)
        sim.click("maintitle", "Label1");
    sim.click("maintitle", "Command2");
    sim.click("warpzone", ("warpbutton" + std::to_string(stage.warpButton)).c_str());
}

// Plays one piece; an empty string when it went as planned, else what went wrong.
std::string playPiece(const Piece& piece, std::uint64_t seed, std::int64_t& gameMs)
{
    const std::vector<Stage>& stages = storyOrder();
    std::unique_ptr<Simulation> sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    sim->setMessageBoxDelay(1500); // the player reads each box for a moment; the clock runs meanwhile
    enter(*sim, stages[piece.first]);
    for (std::size_t i = piece.first; i < piece.last; ++i) {
        if (!sim->isVisible(stages[i].screen))
            return std::string("expected ") + stages[i].screen + " to show";
        if (!stages[i].play(*sim))
            return std::string("the player lost on ") + stages[i].screen;
    }
    if (piece.last < stages.size() && !sim->isVisible(stages[piece.last].screen))
        return std::string("expected ") + stages[piece.last].screen + " to show";
    gameMs += sim->now();
    return {};
}

// Every playable piece once per iteration, on seeds that change from one iteration to the next.
void run(benchmark::State& state)
{
    const std::vector<Piece> pieces = playablePieces();
    ninepazzle_testing::shortestSolve();
    std::uint64_t seed = 0;
    std::size_t stagesPlayed = 0;
    std::int64_t gameMs = 0;
    for (auto _ : state) {
        ++seed;
        for (const Piece& piece : pieces) {
            const std::string fault = playPiece(piece, seed, gameMs);
            if (!fault.empty()) {
                state.SkipWithError(("seed " + std::to_string(seed) + ", " + describe(piece) + ": " + fault).c_str());
                return;
            }
        }
    }
    std::string label;
    for (const Piece& piece : pieces) {
        stagesPlayed += piece.last - piece.first;
        label += (label.empty() ? "" : " + ") + describe(piece);
    }
    state.counters["stages"] = static_cast<double>(stagesPlayed);
    state.counters["of"] = static_cast<double>(storyOrder().size());
    // Game time the players took, for a sense of how much play the figure covers.
    state.counters["game_s"] = static_cast<double>(gameMs) / 1e3 / static_cast<double>(state.iterations());
    state.SetLabel(label);
}
BENCHMARK(run)->Unit(benchmark::kMillisecond);

// The puzzle player's search for its solve, done once per process and left out of the run above: it is
// the player thinking, not the game.
void puzzlePlayersSearch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ninepazzle_testing::searchShortestSolve());
}
BENCHMARK(puzzlePlayersSearch)->Unit(benchmark::kMillisecond);

} // namespace
