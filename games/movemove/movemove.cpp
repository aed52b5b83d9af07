#include "games/movemove/movemove.h"

#include "runtime/check.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"
#include "runtime/timer_chain.h"

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first. Each step of a turn enables the next, so besides the
// clock at most one of them runs at a time.
//   countdown   1000 ms        the game clock; running out hands over to gameover
//   loadflg     2500 ms        one-shot: hides the title card and deals the first turn
//   turnatimer  400 ms         one-shot: the first rearrangement; starts turnctimer's counted ticks
//   turnctimer  40..150 ms     counted, as many ticks as the turn drew: one flicker frame each; the last
//                              covers the cells and enables turnbtimer. The turn sets the interval, the
//                              hotspot doubles it
//   turnbtimer  500 ms         one-shot: shows the ten "ここへ" buttons
//   rightwait   400 ms         one-shot, enabled by a cat: one fewer to go; the next turn, or the clear,
//                              which enables cleartime
//   bombtime    500 ms         one-shot, enabled by a bomb: shows the bomb banner; enables bombhukki
//   bombhukki   2000 ms        one-shot: the streak starts again; the next turn
//   cleartime   2000 ms        one-shot: shows the win banner, the key and the continue button

namespace rinne {
namespace {
using namespace rt;
using cats::cellCount;
using cats::Piece;

constexpr int rows = 5;
constexpr int rowPitchPx = 56;
constexpr int designCatCell = 6;

struct ColumnPx {
    int marker, content, button;
};
constexpr ColumnPx leftColumn{24, 56, 96};
constexpr ColumnPx rightColumn{312, 272, 192};

const ColumnPx& columnOf(int cell)
{
    return cell < rows ? leftColumn : rightColumn;
}
int rowTopPx(int cell)
{
    return 56 + rowPitchPx * (cell % rows);
}

// The grid frames the two columns of five cells: six rows of lines and three columns, in pixels.
constexpr int gridLeftPx = 24, gridMiddlePx = 184, gridRightPx = 344;
constexpr int gridTopPx = 56, gridBottomPx = 336;

const WindowDesign windowDesign{"ネコを選べ", 636, 476, Border::Sizable, {}};
const TimedGameDesign timing{.startSeconds = "1288",
                             .clockAt = {392, 0, 448, 8, 488, 0, 552, 8},
                             .clearTarget = "mesarea6",
                             .atClear = ClockAtClear::KeepsRunning};

// Back to front: the grid at the back, then the cells, the quota and the key; the banners over the
// board, the title card over everything but the hotspot, which takes its clicks even then.
// The quota is one phrase, "残り 6 回" ("6 to go"), its number large between its words.
const rt::CountPhrase quotaCount{"残り%1回", "Label2", "Label3", "Label4"};

Layout makeLayout()
{
    Layout layout;
    int lineNumber = 1;
    const auto gridLine = [&](int x1, int y1, int x2, int y2) {
        layout.push_back(line("Line" + std::to_string(lineNumber++), px(x1), px(y1), px(x2), px(y2)));
    };
    for (int y = gridTopPx; y <= gridBottomPx; y += rowPitchPx)
        gridLine(gridLeftPx, y, gridRightPx, y);
    for (int x : {gridLeftPx, gridMiddlePx, gridRightPx})
        gridLine(x, gridTopPx, x, gridBottomPx);

    for (int i = 0; i < cellCount; ++i)
        layout.push_back(image("Image1", pxRect(columnOf(i).marker, rowTopPx(i), 36, 57)).at(i));
    for (int i = 0; i < cellCount; ++i) {
        const char* picture = i == designCatCell ? "sozai_tekiimage_0" : "sozai_tekiimage_1";
        layout.push_back(image("tekiimge", pxRect(columnOf(i).content, rowTopPx(i) + 8, 40, 40), picture).at(i));
    }
    for (int i = 0; i < cellCount; ++i)
        layout.push_back(
            image("idou", pxRect(columnOf(i).button, rowTopPx(i) + 8, 80, 40), "movemove_idou").at(i).hidden());

    const Layout rest = {
        label("Label1", pxRect(400, 80, 113, 41), "ノルマ").points(24),
        label("Label2", pxRect(360, 144, 65, 41), "残り").points(24),
        label("Label3", pxRect(424, 128, 65, 65), "6").points(48).centred(),
        label("Label4", pxRect(496, 144, 41, 41), "回").points(24).widthTranslatedPx(136),
        button("Command1", pxRect(440, 272, 105, 49), "ＯＫ").hidden(),
        button("Command2", pxRect(504, 416, 121, 49), "鍵がそろったぞ").hidden(),
        image("Image5", pxRect(400, 368, 80, 80), "movemove_Image5").hidden(),
        image("Image2", pxRect(32, 80, 300, 200), "keysearch2_Image1").hidden(),
        image("Image4", pxRect(72, 104, 500, 185), "sozai_hanmark_1").hidden(),
        TimedGame::tickTimer(timing),
        timer("loadflg", 2500, true),
        timer("turnatimer", 400, false),
        // Design value only: every turn sets its own interval before the flicker starts.
        timer("turnctimer", cats::tickIntervalMs(cats::fullQuota), false),
        timer("turnbtimer", 500, false),
        timer("rightwait", 400, false),
        timer("bombtime", 500, false),
        timer("bombhukki", 2000, false),
        timer("cleartime", 2000, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    const Layout clockLabels = TimedGame::clockLabels(timing);
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    layout.push_back(image("Image6", pxRect(0, 0, 640, 480), "movemove_Image6"));
    layout.push_back(image("Image3", pxRect(0, 440, 25, 33)));
    return layout;
}

} // namespace

std::vector<std::string> Movemove::exits()
{
    return exitsOf(timing);
}

Movemove::Movemove(ScreenManager& manager)
    : TimedGame(manager, "movemove", windowDesign, makeLayout(), timing), quotaLeft(*this, quotaCount)
{
    loadflg.onTickOnce([this] {
        titleCard.setVisible(false);
        startTurn();
    });
    // A turn, started by startTurn.
    turnatimer.onTickOnce([this] {
        m_game.shuffleShown(draw());
        turnctimer.startTicks(m_game.shuffleTicks());
    });
    turnctimer.onTicks([this](int tick) { showFrame(tick); }, [this] { coverCells(); });
    turnbtimer.onTickOnce([this] {
        m_phase = Phase::Choosing;
        for (Image& button : hereButtons)
            button.setVisible(true);
    });
    rightwait.onTickOnce([this] { rightPick(); });
    // A bomb, started by confirmChoice.
    chainOneShots({
        {bombtime, [this] { bombBanner.setVisible(true); }},
        {bombhukki, [this] { bombRecovery(); }},
    });
    declareWinReveal(cleartime, {&winBanner, &keyPicture, &continueButton});
    for (int i = 0; i < cellCount; ++i) {
        hereButtons[i].onClick([this, i] { markCell(i); });
        hereButtons[i].speakAs([this, i] { return Speech{say(*this, spokenWords.hereCat, i + 1)}; });
    }
    slowDownHotspot.speakAs([this] { return Speech{say(*this, spokenWords.slowDown)}; });
    okButton.onClick([this] { confirmChoice(); });
    slowDownHotspot.onClick([this] { slowDown(); });
    continueButton.onClick([this] {
        RT_CHECK(m_phase == Phase::Cleared, "the continue button is only shown after the clear");
        leaveWithClock();
    });
}

void Movemove::formLoad()
{
    random().Randomize();
    m_phase = Phase::TitleCard;
    m_game = cats::CatGuessing{};
    quotaLeft.setCount(m_game.quotaLeft());
}

cats::Draw Movemove::draw()
{
    return [this](std::int32_t n) { return random().draw(n); };
}

// --- A turn ------------------------------------------------------------------------------------------

// The cells keep what they showed (the previous answer, after a cat) until the first flicker frame.
void Movemove::startTurn()
{
    m_phase = Phase::Shuffling;
    m_game.startTurn(draw());
    // Also takes back a slow-down of the turn before.
    turnctimer.setInterval(cats::tickIntervalMs(m_game.quotaLeft()));
    turnatimer.setEnabled(true);
}

// Every frame draws the board the rules prepared at the tick before (the first rearrangement, at the
// first); whether this tick prepares another, the answer or nothing is theirs to say.
void Movemove::showFrame(int tick)
{
    for (int i = 0; i < cellCount; ++i)
        cellPictures[i].copyPicture(
            sozai().tekiimage[static_cast<int>(m_game.shownCells()[static_cast<std::size_t>(i)])]);
    m_game.shuffleTick(tick, draw());
}

void Movemove::coverCells()
{
    m_phase = Phase::Covered;
    for (Image& content : cellPictures)
        content.setVisible(false);
    turnbtimer.setEnabled(true);
}

void Movemove::clearMarkers()
{
    for (Image& marker : markerSlots)
        marker.copyPicture(sozai().noimg);
}

// --- Clicks ------------------------------------------------------------------------------------------

void Movemove::markCell(int cell)
{
    RT_CHECK(m_phase == Phase::Choosing, "the ここへ buttons are only shown while choosing");
    clearMarkers();
    markerSlots[cell].copyPicture(sozai().rinneimg);
    m_game.markCell(cell);
    okButton.setVisible(true);
}

void Movemove::confirmChoice()
{
    RT_CHECK(m_phase == Phase::Choosing, "ＯＫ is only shown after a cell was marked");
    m_phase = Phase::Judging;
    okButton.setVisible(false);
    for (int i = 0; i < cellCount; ++i) {
        hereButtons[i].setVisible(false);
        cellPictures[i].setVisible(true);
    }
    switch (m_game.judgeChoice()) {
    case Piece::Cat: rightwait.setEnabled(true); return;
    case Piece::Bomb: bombtime.setEnabled(true); return;
    }
}

// Every click spends one of the streak's uses, in any phase; while uses are left it also slows the
// flicker, which only matters while it runs, since the next turn sets its own interval.
void Movemove::slowDown()
{
    if (m_game.useSlowdown())
        turnctimer.setInterval(turnctimer.interval() * 2);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void Movemove::rightPick()
{
    clearMarkers();
    const cats::StreakStep step = m_game.rightPick();
    quotaLeft.setCount(m_game.quotaLeft());
    switch (step) {
    case cats::StreakStep::NextTurn: startTurn(); return;
    case cats::StreakStep::Cleared:
        m_phase = Phase::Cleared;
        clear();
        startWinReveal();
        return;
    }
}

void Movemove::bombRecovery()
{
    bombBanner.setVisible(false);
    m_game.bombRecovery();
    clearMarkers();
    quotaLeft.setCount(m_game.quotaLeft());
    startTurn();
}

} // namespace rinne
