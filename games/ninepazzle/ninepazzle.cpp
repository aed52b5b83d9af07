#include "games/ninepazzle/ninepazzle.h"

#include "runtime/spoken.h"
#include "runtime/spoken_words.h"

#include <string>

// Timers: interval, and what a tick does (rows in this order).
//   Timer1   2500 ms  one-shot from load: hides the title card
//   waitflg   300 ms  two ticks from the completing move: the first puts tile 9 into the last cell,
//                     the second shows the Win banner and the door button; then it rests

namespace rinne {
namespace {
using namespace rt;
using ninepazzle::cellCount;
using ninepazzle::lastCell;

constexpr int completionTicks = 2;

constexpr int pitchPx = 72;
constexpr int tilePx = 70;
constexpr int rowsTopPx = 160;
constexpr int exampleLeftPx = 32;
constexpr int boardLeftPx = 344;

// The library's picture of tile v is puznum(v - 1); the example and the board carry the same
// pictures from the start.
std::string tilePicture(int tile)
{
    return "sozai_puznum_" + std::to_string(tile - 1);
}

Rect cellRect(int leftPx, int cell)
{
    return pxRect(leftPx + pitchPx * (cell % 3), rowsTopPx + pitchPx * (cell / 3), tilePx, tilePx);
}

// A frame of four lines, in twips.
void addFrame(Layout& layout, int firstLine, int left, int top, int right, int bottom)
{
    const auto name = [&](int n) { return "Line" + std::to_string(firstLine + n); };
    layout.push_back(line(name(0), left, top, right, top));
    layout.push_back(line(name(1), right, top, right, bottom));
    layout.push_back(line(name(2), left, bottom, right, bottom));
    layout.push_back(line(name(3), left, top, left, bottom));
}

// Back to front: the Win banner stands over the board, the title card over everything.
Layout makeLayout()
{
    Layout layout = {
        label("label", pxRect(48, 40, 417, 33), "例のように並べてください").points(20.25),
        label("Label1", pxRect(64, 128, 49, 25), "（例）").points(15.75),
    };
    for (int k = 0; k < lastCell; ++k)
        layout.push_back(image("Image1", cellRect(exampleLeftPx, k), tilePicture(k + 1)).at(k));
    addFrame(layout, 1, 240, 1680, 4200, 6480);
    const ninepazzle::NineBoard start;
    for (int i = 0; i < cellCount; ++i) {
        const int tile = start.tileIn(i);
        layout.push_back(
            image("puzmove", cellRect(boardLeftPx, i), tile == ninepazzle::emptyCell ? "" : tilePicture(tile)).at(i));
    }
    addFrame(layout, 5, 5040, 2280, 8400, 5640);
    layout.push_back(image("Image2", pxRect(528, 24, 25, 25)));
    layout.push_back(image("mark", pxRect(48, 136, 500, 185)).hidden());
    layout.push_back(button("Command1", pxRect(416, 392, 137, 49), "そして扉が開かれた").hidden());
    layout.push_back(image("Image3", pxRect(0, 0, 640, 480), "ninepazzle_Image3"));
    layout.push_back(timer("Timer1", 2500, true));
    layout.push_back(timer("waitflg", 300, false));
    return layout;
}

const WindowDesign windowDesign{"パズルを完成させよ", 640, 474, Border::Fixed, {}};
} // namespace

Ninepazzle::Ninepazzle(ScreenManager& manager) : LibraryScreen(manager, "ninepazzle", windowDesign, makeLayout())
{
    for (int i = 0; i < cellCount; ++i) {
        puzmove[i].onClick([this, i] { puzmoveClick(i); });
        puzmove[i].speakAs([this, i] {
            if (!puzmove[i].picture())
                return Speech{say(*this, spokenWords.emptyPlace)};
            // The ninth tile shows only once the board is solved, in the cell the board keeps empty.
            const int tile = board.tileIn(i);
            return Speech{say(*this, spokenWords.tile, tile == ninepazzle::emptyCell ? cellCount : tile)};
        });
    }
    titleCardTimer.onTickOnce([this] { titleCard.setVisible(false); });
    waitflg.onTicks(
        [this](int tick) {
            if (tick == 0)
                showNinthTile();
        },
        [this] { showWinBanner(); });
    doorButton.onClick([this] { handOver(nextScreen); });
}

void Ninepazzle::formLoad()
{
    board = ninepazzle::NineBoard();
}

// Clicks that are no move (the empty cell, a cell too far away, anything once solved) are ignored
// without a word.
void Ninepazzle::puzmoveClick(int clickedIndex)
{
    if (board.canSlide(clickedIndex))
        moveTile(clickedIndex);
}

void Ninepazzle::moveTile(int clickedIndex)
{
    puzmove[board.hole()].copyPicture(puzmove[clickedIndex]);
    puzmove[clickedIndex].copyPicture(emptyPicture);
    switch (board.slide(clickedIndex)) {
    case ninepazzle::Slide::Moved: return;
    case ninepazzle::Slide::Solved: startCompletion(); return;
    }
}

// The board is already locked; the banner holder is shown empty and only gets its picture later.
void Ninepazzle::startCompletion()
{
    waitflg.startTicks(completionTicks);
    winBanner.setVisible(true);
}

void Ninepazzle::showNinthTile()
{
    puzmove[lastCell].copyPicture(sozai().puznum[lastCell]);
}

void Ninepazzle::showWinBanner()
{
    winBanner.copyPicture(sozai().hanmark[1]);
    doorButton.setVisible(true);
}

} // namespace rinne
