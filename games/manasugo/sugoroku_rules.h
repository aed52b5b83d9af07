#pragma once
// The rules of the sugoroku, apart from its window: the fixed board and its challenge thresholds, the
// three special dice and their scoring, what a throw draws, and how a step, a Challenge and a dobon
// turn out. sugoroku::Board (sugoroku_board.h) keeps a board's counters with these; the screen turns
// their outcomes into pictures, boxes and timers.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them; tests script that order draw by draw.

#include "runtime/draw.h"

#include <array>
#include <cstdint>

namespace rinne::sugoroku {

using Draw = rt::Draw;

constexpr int squareCount = 81; // squares 0..80; square 0 is the start
constexpr int stripLength = 6;  // squares the strip shows, the piece's own first
constexpr int kindCount = 11;   // square kinds 0..10, one library picture `parpane(k)` each

constexpr int dieCount = 3;
constexpr int ordinaryFaceCount = 6; // faces 0..5 come up by chance
constexpr int premiumFace = 6;       // only a premium override puts a die on it
constexpr int facesPerDie = 7;       // library slots `dicemark(7 * die + face)`

constexpr std::int32_t spinTicksDrawRange = 10;
constexpr int spinTicksMin = 20;
constexpr std::int32_t premiumDrawRange = 8192;
constexpr std::int32_t premiumDieDrawRange = 8;
constexpr std::int32_t challengeDrawRange = 256;
constexpr std::int32_t rescueDrawRange = 100;
constexpr std::int32_t tintDrawRange = 16;
constexpr std::int32_t tintRareValue = 7;
constexpr std::int32_t tintRareDrawRange = 2;
constexpr std::int32_t tintCommonDrawRange = 32;

// The dobon counter of the first board, and of every board restored after a loss.
constexpr int firstBoardCounter = 71;
constexpr int restoredBoardCounter = 72;

using Faces = std::array<int, dieCount>; // a face 0..6 per die

// How much of a throw is premium; a rescue from the dobon is likelier the more it is.
enum class PremiumLevel { None = 0, OneFace = 1, AllFaces = 2 };

// The form's background colour after a tint draw.
enum class Tint { LibraryDefault, Pink };

// What one step of the piece leads to.
enum class StepOutcome {
    Walking, // more squares to go
    Stopped, // the throw is walked: the buttons come back
    Dobon,   // the counter ran out on this step
};

enum class ChallengeOutcome { KeyGot, Failed };
enum class DobonOutcome { Rescued, BoardLost };

int squareKind(int square);
// Challenge threshold out of 256: a challenge number below it wins the key.
int kindRate(int kind);
int faceAdd(int face, int die);
int faceMul(int face, int die);
int dicemarkSlot(int die, int face);

// (sum of the addends) x (product of the multipliers), in the game's 16-bit arithmetic.
std::int16_t score(const Faces& faces);

// Everything a Diceroll decides before the dice start spinning.
struct Throw {
    Faces spareFaces{};
    Faces rollFaces{};
    Faces finalFaces{}; // what the dice settle on: the main roll, premium faces put over it
    std::int16_t spareScore = 0;
    std::int16_t rollScore = 0;
    std::int16_t finalScore = 0;
    int spinTicks = 0;
    PremiumLevel premiumLevel = PremiumLevel::None;
};

// The spare set is drawn and scored (the screen writes its score into the hidden `diceflg`) but never
// chosen: the dice always settle on the main roll. No look-ahead that would pick one set by its landing square is
// built, so each die shows a uniform face 0..5 until a premium face is put over it.
// Draws, in order: spare and main face of die 0, of die 1, of die 2; the spin length; the premium
// draw; for a one-face premium, the die that gets the premium face.
Throw drawThrow(const Draw& draw);
PremiumLevel premiumLevelFor(std::int32_t premiumDraw);
int premiumDieFor(std::int32_t premiumDieDraw);

// One spin frame: a face 0..5 per die, never the premium face.
Faces drawSpinFaces(const Draw& draw);

// Judged after the counter and the moves left have both been stepped down. The dobon comes first: a
// last step onto the dobon square is a dobon, not a stop.
StepOutcome stepOutcome(int counterAfterStep, int movesLeftAfterStep);

ChallengeOutcome challenge(std::int32_t challengeNumber, int kind);
DobonOutcome dobon(PremiumLevel level, std::int32_t rescueDraw);

Tint drawTint(const Draw& draw);

} // namespace rinne::sugoroku
