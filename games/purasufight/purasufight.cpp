#include "games/purasufight/purasufight.h"

#include "runtime/check.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"
#include "runtime/timer_chain.h"

#include <array>

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first.
//   countdown  1000 ms  the game clock; running out hands over to gameover
//   loadtime   2500 ms  one-shot: hides the title card
//   sowaitflg  3000 ms  one-shot: shows the ten keys; enabled at load and by wrongwait
//   wrongwait  1000 ms  one-shot, enabled by a wrong key: the fall from the broken square back to the
//                       start onto a new bridge; enables sowaitflg
//   movewait   2000 ms  one-shot: after the goal, hands over to mesarea7 with the stopped clock

namespace rinne {
namespace {
using namespace rt;
using purasufight::Answer;
using purasufight::atStart;
using purasufight::Bridge;
using purasufight::squareCount;
using purasufight::Step;

const WindowDesign windowDesign{"足し算ファイト", 633, 479, Border::Fixed, {}};
const TimedGameDesign timing{
    .startSeconds = "975", .clockAt = {72, 360, 128, 368, 168, 360, 232, 368}, .clearTarget = "mesarea7"};

// The bridge winds on a grid of 56-pixel pitch from the start square (column 0, row 7) to the goal in
// the top-left corner. Each run is a number of squares laid one grid step apart in one direction.
struct Run {
    int squares;
    int dColumn;
    int dRow;
};
constexpr std::array<Run, 14> bridgePath = {{
    {10, 1, 0}, // the bottom row, rightwards
    {7, 0, -1}, // up the right-hand side
    {2, -1, 0},
    {1, 0, 1},
    {2, -1, 0},
    {1, 0, -1},
    {2, -1, 0},
    {5, 0, 1},
    {4, -1, 0},
    {2, 0, -1},
    {2, 1, 0},
    {2, 0, -1},
    {2, -1, 0},
    {1, 0, -1}, // onto the goal
}};
constexpr int startColumn = 0;
constexpr int startRow = 7;
constexpr int gridPitchPx = 56;
constexpr int squarePx = 50;

struct PointPx {
    int x;
    int y;
};

PointPx squareCorner(int column, int row)
{
    return {8 + gridPitchPx * column, 32 + gridPitchPx * row};
}

// The heroine stands 8 pixels right of and 32 pixels above her square's corner.
PointPx heroineCorner(PointPx square)
{
    return {square.x + 8, square.y - 32};
}

// The keypad: ７ ８ ９ / ４ ５ ６ / １ ２ ３ / ０, in pixels.
constexpr std::array<PointPx, 10> keyCorners = {{
    {328, 352},
    {328, 288},
    {400, 288},
    {472, 288},
    {328, 224},
    {400, 224},
    {472, 224},
    {328, 160},
    {400, 160},
    {472, 160},
}};
constexpr std::array<const char*, 10> keyCaptions = {shownIn("keyCaptions", "０"), shownIn("keyCaptions", "１"),
                                                     shownIn("keyCaptions", "２"), shownIn("keyCaptions", "３"),
                                                     shownIn("keyCaptions", "４"), shownIn("keyCaptions", "５"),
                                                     shownIn("keyCaptions", "６"), shownIn("keyCaptions", "７"),
                                                     shownIn("keyCaptions", "８"), shownIn("keyCaptions", "９")};

// Back to front: the clock behind everything; the squares; the start square and the ladder; the
// heroine's places in front of the squares, since she stands half on the square above her own; the
// title card over all.
Layout makeLayout()
{
    Layout layout = TimedGame::clockLabels(timing);
    Layout places;
    int column = startColumn;
    int row = startRow;
    int square = 0;
    for (const Run& run : bridgePath) {
        for (int i = 0; i < run.squares; ++i, ++square) {
            column += run.dColumn;
            row += run.dRow;
            const PointPx corner = squareCorner(column, row);
            layout.push_back(image("masuimg", pxRect(corner.x, corner.y, squarePx, squarePx)).at(square));
            const PointPx stand = heroineCorner(corner);
            places.push_back(image("popimg", pxRect(stand.x, stand.y, 36, 57)).at(square));
        }
    }
    RT_CHECK(square == squareCount, "the bridge path lays every square once");
    const PointPx start = squareCorner(startColumn, startRow);
    layout.push_back(image("Image2", pxRect(start.x, start.y, squarePx, squarePx), "purasufight_Image2"));
    layout.push_back(image("Image4", pxRect(16, 368, 40, 40), "purasufight_Image4"));
    layout.insert(layout.end(), places.begin(), places.end());
    layout.push_back(image("Image1", pxRect(16, 392, 36, 57), "sozai_rinneimg"));
    for (int k = 0; k < 10; ++k)
        layout.push_back(button("numbutton", pxRect(keyCorners[k].x, keyCorners[k].y, 65, 57), keyCaptions[k])
                             .at(k)
                             .points(18)
                             .hidden());
    const Layout timers = {
        TimedGame::tickTimer(timing),    timer("loadtime", 2500, true),  timer("sowaitflg", 3000, false),
        timer("wrongwait", 1000, false), timer("movewait", 2000, false),
    };
    layout.insert(layout.end(), timers.begin(), timers.end());
    layout.push_back(image("Image3", pxRect(0, 0, 640, 480), "purasufight_Image3"));
    return layout;
}

} // namespace

std::vector<std::string> Purasufight::exits()
{
    return exitsOf(timing);
}

Purasufight::Purasufight(ScreenManager& manager) : TimedGame(manager, "purasufight", windowDesign, makeLayout(), timing)
{
    loadtime.onTickOnce([this] { titleCard.setVisible(false); });
    // After a wrong key, started by wrongStep; at load only its second step runs.
    chainOneShots({
        {wrongwait, [this] { fallBack(); }},
        {sowaitflg,
         [this] {
             m_phase = Phase::Answering;
             setKeysVisible(true);
         }},
    });
    movewait.onTickOnce([this] { leaveWithClock(); });
    for (int k = 0; k < digitKeys.size(); ++k)
        digitKeys[k].onClick([this, k] { digitKeyClicked(k); });
    for (int s = 0; s < squares.size(); ++s) {
        squares[s].onClick([this, s] { ladderShortcut(s); });
        squares[s].speakAs([this, s] {
            const std::string number = std::to_string(s + 1);
            if (!squares[s].picture())
                return Speech{}; // before the bridge is built: nothing shows there yet
            if (squares[s].picture() == m_passedPicture)
                return Speech{say(*this, spokenWords.squarePassed, {number})};
            return Speech{say(*this, spokenWords.square, {number, std::to_string(m_bridge.squareDigit(s))})};
        });
    }
}

void Purasufight::formLoad()
{
    random().Randomize();
    buildBridge();
    sowaitflg.setEnabled(true);
}

// At load and after every fall: new digits on every square (which also repaints a broken one) and the
// heroine's count back to the start; sowaitflg brings the keys.
void Purasufight::buildBridge()
{
    m_bridge.build([this](std::int32_t n) { return random().draw(n); });
    for (int s = 0; s < squareCount; ++s)
        squares[s].copyPicture(sozai().purapane[m_bridge.squareDigit(s) - 1]);
    m_phase = Phase::KeysComing;
}

void Purasufight::digitKeyClicked(int digit)
{
    RT_CHECK(m_phase == Phase::Answering, "the keys are only shown while an answer is awaited");
    setKeysVisible(false);
    const Step step = m_bridge.answer(digit);
    switch (step.answer) {
    case Answer::Right:
    case Answer::Goal: rightStep(step); return;
    case Answer::Wrong: wrongStep(step); return;
    }
}

void Purasufight::rightStep(const Step& step)
{
    moveHeroine(step);
    if (step.answer == Answer::Goal)
        reachGoal();
    else
        setKeysVisible(true);
}

// She steps onto the square she failed, and it breaks under her; the keys stay away until the fall
// and the new bridge are over.
void Purasufight::wrongStep(const Step& step)
{
    m_phase = Phase::Falling;
    moveHeroine(step);
    squares[step.to].copyPicture(sozai().redimg);
    m_passedPicture = squares[step.to].picture();
    wrongwait.setEnabled(true);
}

// The ladder beside the start square leads onto square 33. It needs her at the start: not lying on a
// square that broke under her (she is only brought back when wrongwait ticks), and not on the way.
void Purasufight::ladderShortcut(int square)
{
    if (square != purasufight::shortcutSquare)
        return;
    switch (m_phase) {
    case Phase::KeysComing:
    case Phase::Answering: break;
    case Phase::Falling:
    case Phase::Crossed: return;
    }
    if (!m_bridge.canTakeShortcut())
        return;
    moveHeroine(m_bridge.takeShortcut());
}

void Purasufight::moveHeroine(const Step& step)
{
    heroinePlaces[step.to].copyPicture(sozai().rinneimg);
    if (step.from == atStart)
        heroineAtStart.copyPicture(sozai().noimg);
    else
        heroinePlaces[step.from].copyPicture(sozai().noimg);
}

void Purasufight::fallBack()
{
    RT_CHECK(m_phase == Phase::Falling, "a fall only follows a broken square");
    heroinePlaces[m_bridge.heroinePlace()].copyPicture(sozai().noimg);
    heroineAtStart.copyPicture(sozai().rinneimg);
    buildBridge();
}

void Purasufight::reachGoal()
{
    m_phase = Phase::Crossed;
    clear();
    setKeysVisible(false);
    movewait.setEnabled(true);
}

void Purasufight::setKeysVisible(bool visible)
{
    for (CommandButton& key : digitKeys)
        key.setVisible(visible);
}

} // namespace rinne
