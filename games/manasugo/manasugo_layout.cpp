/*
 * Describes the sugoroku window: its caption and size, the clock's timing, and every control, with
 * its design values, in back-to-front order. The window and timing designs are function-local
 * statics, built on first use, so every caller shares one object. makeLayout orders controls for
 * overlap: square 0, then the piece, the road, the dice, then squares 1 onward. Square k stands 88
 * px right of square k-1, so square 5 sits at 8 + 88 × 5 = 448 px. Dice pictures go through the
 * same slot function the dice view uses, so the design shows what a later redraw would.
 */
#include "games/manasugo/manasugo_layout.h"

#include "games/manasugo/sugoroku_rules.h"

#include <string>

namespace rinne::manasugo {
using namespace rt;

const WindowDesign& windowDesign()
{
    // A function-local static: built once, then the same reference is returned on each call.
    static const WindowDesign design{"スゴロクを攻略せよ", 636, 474, Border::Fixed, {}};
    return design;
}

const TimedGameDesign& timing()
{
    // Unlike the key search, this clock names its tick timer, countdowntimer, as in the timer
    // table.
    static const TimedGameDesign design{.tickTimer = "countdowntimer",
                                        .startSeconds = "1320",
                                        .clockAt = {312, 176, 376, 184, 408, 176, 464, 184},
                                        .clearTarget = "mesarea5"};
    return design;
}

namespace {

// Squares are 80 px wide on an 88 px pitch, leaving 8 px between neighbours.
constexpr int squareLeftPx = 8;
constexpr int squarePitchPx = 88;
constexpr int squareTopPx = 240;
// The road lines are given in twips, not pixels like the squares.
constexpr int roadY = 4200; // twips
struct RoadLine {
    const char* name;
    int x1, x2; // twips
};
// Six lines, one for each pointer that BoardView's roadLines array holds by these names.
constexpr RoadLine roadLines[] = {
    {"Line1", 1080, 1560}, {"Line2", 2400, 3000}, {"Line3", 3720, 4200},
    {"Line4", 5040, 5520}, {"Line5", 6360, 6840}, {"Line6", 7800, 8280},
};
// Each die is 160 px wide, so these lefts leave 8 px between dice.
constexpr int diceLeftPx[sugoroku::dieCount] = {0, 168, 336};
constexpr int designFace = 1; // each die shows its face 1 (printed 2) at load

std::string dicePicture(int die, int face)
{
    // The same dicemarkSlot the dice view uses to index library.dicemark, so the design picture
    // and a redrawn face come from one slot.
    return "sozai_dicemark_" + std::to_string(sugoroku::dicemarkSlot(die, face));
}

ControlDesign square(int k)
{
    // Every square starts on parpane_0 as element k of the masupic array; drawStrip later paints
    // the board's real kinds.
    return image("masupic", pxRect(squareLeftPx + squarePitchPx * k, squareTopPx, 80, 80), "sozai_parpane_0").at(k);
}

} // namespace

// Back to front: the piece stands in front of its own square, the squares ahead cover the road lines,
// and the title card and the rescue pictures cover everything but the buttons.
const CountPhrase dobonCount{"ドボンまで残り%1マス", "Label1", "Label2", "Label3"};

Layout makeLayout()
{
    Layout layout;
    // Square 0 goes in before the piece, so the piece stands in front of it.
    layout.push_back(square(0));
    layout.push_back(image("Image1", pxRect(24, 216, 36, 57), "sozai_rinneimg"));
    for (const RoadLine& road : roadLines)
        layout.push_back(line(road.name, road.x1, roadY, road.x2, roadY));
    for (int die = 0; die < sugoroku::dieCount; ++die)
        layout.push_back(image("dice", pxRect(diceLeftPx[die], 8, 160, 160), dicePicture(die, designFace)).at(die));
    // Added after the road lines and dice, so these squares are drawn over the road.
    for (int k = 1; k < sugoroku::stripLength; ++k)
        layout.push_back(square(k));
    // Label1 to Label3 are the three controls that dobonCount names for its phrase.
    const Layout labels = {
        label("lasmove", pxRect(0, 176, 161, 41), "0").points(26.25).centred(),
        label("Label1", pxRect(248, 336, 129, 17), "ドボンまで残り"),
        label("Label2", pxRect(296, 360, 89, 65), "71").points(48),
        label("Label3", pxRect(384, 384, 41, 17), "マス").widthTranslatedPx(161),
        // Hidden, and written only: the scores of the throw and the challenge number, as the board
        // holds them.
        label("diceflg", pxRect(568, 240, 33, 17), "0").hidden(),
        label("diceflg2", pxRect(568, 264, 33, 17), "0").hidden(),
        label("diceflg3", pxRect(568, 288, 33, 17), "0").hidden(),
        label("Label4", pxRect(568, 312, 33, 17), "0").hidden(),
    };
    layout.insert(layout.end(), labels.begin(), labels.end());
    const Layout clockLabels = TimedGame::clockLabels(timing());
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    // The title card comes after the banner and key picture and hides them; the rescue pictures
    // lie over it; the buttons come last of all.
    const Layout rest = {
        image("Image2", pxRect(16, 112, 500, 185), "sozai_hanmark_1").hidden(),
        image("Image4", pxRect(416, 400, 80, 80), "manasugo_Image4").hidden(),
        image("Image3", pxRect(0, 0, 640, 480), "manasugo_Image3"),
        image("Image5", pxRect(144, 8, 300, 452), "manasugo_Image5").hidden(),
        image("Image6", pxRect(56, 160, 500, 200), "manasugo_Image6").hidden(),
        button("Command1", pxRect(16, 384, 113, 49), "Diceroll").hidden(),
        button("Command2", pxRect(136, 384, 113, 49), "Challenge").hidden(),
        button("Command3", pxRect(520, 416, 113, 49), "鍵ゲット").hidden(),
        // In this order: see the timer table in manasugo.cpp.
        TimedGame::tickTimer(timing()),
        timer("loadflg", 2500, true),
        timer("kaitensai", 75, false),
        timer("movewait", 1500, false),
        timer("movetime", 250, false),
        timer("Timer1", 200, true),
        timer("hukkia", 3000, false),
        timer("cleartimer", 1500, false),
        timer("puremia", 4000, false),
        timer("puremia2", 1300, false),
        timer("puremia3", 2000, false),
        timer("puremia4", 1000, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    return layout;
}

} // namespace rinne::manasugo
