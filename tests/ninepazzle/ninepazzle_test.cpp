/*
 * Drives the nine-tile puzzle screen by simulated clicks and reads the board back through each
 * cell's picture. It checks the reversed start behind a 2500 ms title card that swallows clicks,
 * and the move rule: a cell moves when its number differs from the empty cell's by one or three. A
 * shortest solve is replayed against the NineBoard model. After it come the completion steps: the
 * board locks at once, tile nine appears 300 ms later, and the banner and Command1 appear 600 ms
 * later. Command1 then opens mesarea3 and unloads the screen and the sozai library.
 */
#include "support/shortest_solve.h"

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tiles = std::vector<int>;

// Cells are read row by row, 0 to 8, with 0 for the empty cell, so the puzzle opens with the empty
// cell in the bottom-right corner and tile 8 top-left.
const Tiles startTiles = {8, 7, 6, 5, 4, 3, 2, 1, 0};
// Cell 8 stays empty right after the last move; tile nine is only drawn 300 ms later, so a freshly
// solved board reads 0 there, not 9.
const Tiles solvedTiles = {1, 2, 3, 4, 5, 6, 7, 8, 0};
// Until this much time has passed, clicks on the board are ignored, so every test that moves tiles
// advances past it first.
constexpr int titleCardMs = 2500;

// The number a picture shows: the library's tile pictures are sozai_puznum_0..8 for tiles 1..9.
int tileOf(rt::Picture picture)
{
    // An empty cell holds no picture and reads as 0, matching the 0 in the tile vectors.
    if (!picture)
        return 0;
    // The library index is zero-based, so sozai_puznum_8 gives 8 + 1 = 9. A picture outside the
    // family fails the check and then yields -1 + 1 = 0.
    const std::optional<int> tile = testing_support::libraryIndexOf(picture, "puznum", 9);
    EXPECT_TRUE(tile) << picture->name << " is no tile picture";
    return tile.value_or(-1) + 1;
}

class Ninepazzle : public ::testing::Test {
protected:
    // Each test begins on the puzzle screen with the title card still up and no time advanced.
    void SetUp() override { sim.start("ninepazzle"); }

    rt::Screen& screen() { return sim.screen("ninepazzle"); }
    // What the board shows, cell by cell; 0 for a cell without a picture.
    Tiles shownTiles()
    {
        Tiles tiles;
        // Cell numbers run row-major, three to a row, as in the board's layout.
        for (int cell = 0; cell < 9; ++cell)
            tiles.push_back(tileOf(screen().image("puzmove", cell).picture()));
        return tiles;
    }
    void clickCells(const std::vector<int>& cells)
    {
        for (int cell : cells)
            sim.click("ninepazzle", "puzmove", cell);
    }
    // Plays the shortest solve but for its last move, and returns that move.
    int playAllButLastMove()
    {
        // The last click is the one that completes the board, so holding it back leaves the board
        // one move short of the completion steps.
        std::vector<int> clicks = testing_support::shortestSolve();
        EXPECT_FALSE(clicks.empty());
        const int last = clicks.back();
        clicks.pop_back();
        // Without waiting out the title card every click would be swallowed and the board would
        // not move.
        sim.advance(titleCardMs);
        clickCells(clicks);
        return last;
    }

    rt::Simulation sim{rinne::gameScreens()};
};

TEST_F(Ninepazzle, StartsOnTheReversedExampleBehindTheTitleCard)
{
    EXPECT_EQ(shownTiles(), startTiles);
    EXPECT_TRUE(screen().image("Image3").visible());
    EXPECT_FALSE(screen().image("mark").visible());
    EXPECT_FALSE(screen().button("Command1").visible());
    // The example shows tiles 1 to 8 in solved order in its eight images; its ninth place has no
    // image.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(tileOf(screen().image("Image1", k).picture()), k + 1) << "example tile " << k;
    // Nothing here touches the library until the puzzle is solved.
    EXPECT_FALSE(sim.isLoaded("sozai"));
}

TEST_F(Ninepazzle, TitleCardTakesTheClicksUntilItHides)
{
    // Cell 7 sits next to the empty cell 8 and would move tile 1, but the title card is still up.
    clickCells({5, 7});
    EXPECT_EQ(shownTiles(), startTiles);

    // The card hides at exactly 2500 ms, not a millisecond sooner.
    sim.advance(titleCardMs - 1);
    EXPECT_TRUE(screen().image("Image3").visible());
    sim.advance(1);
    EXPECT_FALSE(screen().image("Image3").visible());

    clickCells({7});
    EXPECT_EQ(shownTiles(), (Tiles{8, 7, 6, 5, 4, 3, 2, 0, 1}));
}

TEST_F(Ninepazzle, MovesByDifferenceOfCellNumbers)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;
        Tiles shown;
    };
    // Each case is traced from the start board. For "5 to 6" the empty cell goes 8, then 7, then
    // 6, and clicking 5 (a difference of one across a row end) slides tile 3 into cell 6. Clicking
    // 4 with the empty cell at 8 is a difference of four, so nothing moves.
    const Case cases[] = {
        {"the empty cell itself", {8}, startTiles},
        {"cell 7 slides tile 1 right", {7}, {8, 7, 6, 5, 4, 3, 2, 0, 1}},
        {"cell 5 slides tile 3 down", {5}, {8, 7, 6, 5, 4, 0, 2, 1, 3}},
        {"cell 4, diagonal", {4}, startTiles},
        {"cell 6, two apart in the row", {6}, startTiles},
        {"cell 2, two rows up", {2}, startTiles},
        {"cell 0, far corner", {0}, startTiles},
        // Across the row ends: the cells are numbered neighbours though not side by side.
        {"5 to 6: middle-right to bottom-left", {7, 6, 5}, {8, 7, 6, 5, 4, 0, 3, 2, 1}},
        {"6 to 5: and back", {7, 6, 5, 6}, {8, 7, 6, 5, 4, 3, 0, 2, 1}},
        {"2 to 3: top-right to middle-left", {5, 4, 3, 2}, {8, 7, 0, 6, 5, 4, 2, 1, 3}},
        {"3 to 2: and back", {5, 4, 3, 2, 3}, {8, 7, 6, 0, 5, 4, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh simulation per case lets every click list start from startTiles.
        rt::Simulation run(rinne::gameScreens());
        run.start("ninepazzle");
        run.advance(titleCardMs);
        for (int cell : c.clicks)
            run.click("ninepazzle", "puzmove", cell);
        Tiles shown;
        for (int cell = 0; cell < 9; ++cell)
            shown.push_back(tileOf(run.screen("ninepazzle").image("puzmove", cell).picture()));
        EXPECT_EQ(shown, c.shown);
    }
}

// Each click of the search's solution must move the pictures exactly as the rule moved the board.
TEST_F(Ninepazzle, ShortestSolvePlayedAsClicksCompletesTheBoard)
{
    const std::vector<int> clicks = testing_support::shortestSolve();
    ASSERT_FALSE(clicks.empty());
    sim.advance(titleCardMs);
    // The model and the screen are compared after every click, so both must start from the same
    // board and apply the same rule.
    rinne::ninepazzle::NineBoard board;
    for (int cell : clicks) {
        board.slide(cell);
        sim.click("ninepazzle", "puzmove", cell);
        Tiles expected;
        for (int c = 0; c < 9; ++c)
            expected.push_back(board.tileIn(c));
        ASSERT_EQ(shownTiles(), expected) << "after clicking cell " << cell;
    }
    EXPECT_EQ(shownTiles(), solvedTiles);
    // 600 ms covers both delayed steps: tile nine at 300 ms and the banner with Command1 at 600
    // ms.
    sim.advance(600);
    EXPECT_EQ(shownTiles(), (Tiles{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(screen().button("Command1").visible());
}

TEST_F(Ninepazzle, CompletionLocksTheBoardThenShowsTileNineThenTheBanner)
{
    const int lastMove = playAllButLastMove();
    EXPECT_FALSE(screen().image("mark").visible());

    // The completing move shows the banner holder at once but leaves it without a picture.
    sim.click("ninepazzle", "puzmove", lastMove);
    EXPECT_EQ(shownTiles(), solvedTiles);
    EXPECT_TRUE(screen().image("mark").visible());
    EXPECT_EQ(screen().image("mark").picture(), nullptr);
    // The empty cell's neighbour, below the banner holder: a move before the solve, nothing now.
    sim.click("ninepazzle", "puzmove", 7);
    EXPECT_EQ(shownTiles(), solvedTiles);

    // Tile nine arrives exactly 300 ms after the last move.
    sim.advance(299);
    EXPECT_EQ(shownTiles(), solvedTiles);
    sim.advance(1);
    EXPECT_EQ(shownTiles(), (Tiles{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(screen().image("mark").picture(), nullptr);
    EXPECT_FALSE(screen().button("Command1").visible());

    // The banner picture and the button follow another 300 ms later.
    sim.advance(299);
    EXPECT_FALSE(screen().button("Command1").visible());
    sim.advance(1);
    ASSERT_NE(screen().image("mark").picture(), nullptr);
    EXPECT_EQ(screen().image("mark").picture(), testing_support::libraryPicture("hanmark", 1));
    EXPECT_TRUE(screen().button("Command1").visible());
    EXPECT_EQ(screen().button("Command1").caption(), "そして扉が開かれた");

    // No time-out: the finished screen waits for the button.
    sim.advance(10 * 60 * 1000);
    EXPECT_TRUE(sim.isVisible("ninepazzle"));
    EXPECT_EQ(shownTiles(), (Tiles{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(screen().button("Command1").visible());
}

TEST(NinepazzleDoor, Command1HandsOverToMesarea3AndUnloadsTheLibrary)
{
    rt::Simulation sim(rinne::gameScreens());
    sim.start("ninepazzle");
    sim.advance(titleCardMs);
    for (int cell : testing_support::shortestSolve())
        sim.click("ninepazzle", "puzmove", cell);
    // Tile nine and the banner are copied from the library, which is why sozai is loaded by now.
    sim.advance(600);
    ASSERT_TRUE(sim.isLoaded("sozai"));

    sim.click("ninepazzle", "Command1");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea3"});
    EXPECT_FALSE(sim.isLoaded("ninepazzle"));
    EXPECT_FALSE(sim.isLoaded("sozai"));
    EXPECT_FALSE(sim.hasEnded());
}

} // namespace
