/*
 * Implements the sugoroku rules as free functions over fixed tables. The board is a list of runs
 * giving each square a kind, and each kind has a threshold out of 256. Each die face adds to a sum
 * and multiplies a product. drawThrow, drawSpinFaces and drawTint consume random numbers in a
 * fixed order, while stepOutcome, challenge and dobon only judge counters already stepped or
 * numbers already drawn, so Board decides when to draw.
 */
#include "games/manasugo/sugoroku_rules.h"

#include "runtime/check.h"

namespace rinne::sugoroku {
namespace {

// The board as runs of one kind; squares past the last run are kind 0. The rates rise towards the
// dobon square, which is what makes the race a gamble: the best squares lie just before it.
struct KindRun {
    // first and last are both inclusive square numbers.
    int first;
    int last;
    int kind;
};
constexpr std::array<KindRun, 17> kindRuns = {{
    {11, 11, 6},
    {22, 22, 6},
    {30, 32, 1},
    {33, 33, 6},
    {34, 43, 1},
    {44, 44, 6},
    {45, 51, 1},
    {52, 54, 2},
    {55, 55, 6},
    {56, 59, 3},
    {60, 61, 4},
    {62, 63, 5},
    {64, 65, 6},
    {67, 67, 7},
    {68, 68, 8},
    {69, 69, 9},
    {70, 70, 10},
}};

// Indexed by square kind; challenge compares with <, so a rate of 1 wins only on a challenge
// number of 0.
constexpr std::array<int, kindCount> kindRates = {1, 5, 13, 26, 51, 64, 85, 128, 171, 192, 255};

struct Face {
    int add;
    int mul;
};
// faceTable[die][face]; face 6 is the premium face.
constexpr std::array<std::array<Face, facesPerDie>, dieCount> faceTable = {{
    {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {66, 1}}},
    {{{1, 1}, {2, 1}, {4, 1}, {5, 1}, {0, 2}, {0, 3}, {66, 1}}},
    {{{1, 1}, {2, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 66}}},
}};

// Shared lookup behind faceAdd, faceMul and dicemarkSlot; its arguments come face first, then die,
// unlike dicemarkSlot's.
const Face& faceOf(int face, int die)
{
    RT_CHECK(die >= 0 && die < dieCount, "die out of range");
    RT_CHECK(face >= 0 && face < facesPerDie, "face out of range");
    return faceTable[die][face];
}

} // namespace

int squareKind(int square)
{
    RT_CHECK(square >= 0 && square < squareCount, "square off the board");
    // Runs do not overlap, so the first match is the only one; a square in no run, such as 66 or
    // any of 71..80, is kind 0.
    for (const KindRun& run : kindRuns) {
        if (square >= run.first && square <= run.last)
            return run.kind;
    }
    return 0;
}

int kindRate(int kind)
{
    RT_CHECK(kind >= 0 && kind < kindCount, "square kind out of range");
    return kindRates[kind];
}

int faceAdd(int face, int die)
{
    return faceOf(face, die).add;
}

int faceMul(int face, int die)
{
    return faceOf(face, die).mul;
}

int dicemarkSlot(int die, int face)
{
    // Called only for its range checks; die 2, face 6 gives slot 7 * 2 + 6 = 20.
    faceOf(face, die);
    return facesPerDie * die + face;
}

std::int16_t score(const Faces& faces)
{
    int sum = 0;
    int product = 1;
    for (int die = 0; die < dieCount; ++die) {
        sum += faceAdd(faces[die], die);
        product *= faceMul(faces[die], die);
    }
    // With every die on the premium face: sum 66 + 66 + 0 = 132, product 1 * 1 * 66 = 66, score
    // 8712. A face with a multiplier above 1 adds 0, so it only scales the other dice's sum.
    const int result = sum * product;
    // The check keeps the narrowing cast from changing the value.
    RT_CHECK(result >= INT16_MIN && result <= INT16_MAX, "score outside 16 bits");
    return static_cast<std::int16_t>(result);
}

Throw drawThrow(const Draw& draw)
{
    Throw t;
    for (int die = 0; die < dieCount; ++die) {
        // Spare and main faces alternate per die, so a scripted sequence interleaves them.
        t.spareFaces[die] = draw(ordinaryFaceCount);
        t.rollFaces[die] = draw(ordinaryFaceCount);
    }
    t.spareScore = score(t.spareFaces);
    t.rollScore = score(t.rollFaces);
    // The spin lasts 20..29 ticks.
    t.spinTicks = draw(spinTicksDrawRange) + spinTicksMin;
    // Six face draws and the spin length come first, so the premium draw is always the eighth;
    // only a one-face premium takes a ninth, the die.
    t.premiumLevel = premiumLevelFor(draw(premiumDrawRange));

    t.finalFaces = t.rollFaces;
    switch (t.premiumLevel) {
    case PremiumLevel::None: break;
    case PremiumLevel::OneFace: t.finalFaces[premiumDieFor(draw(premiumDieDrawRange))] = premiumFace; break;
    case PremiumLevel::AllFaces: t.finalFaces = {premiumFace, premiumFace, premiumFace}; break;
    }
    t.finalScore = score(t.finalFaces);
    return t;
}

PremiumLevel premiumLevelFor(std::int32_t premiumDraw)
{
    RT_CHECK(premiumDraw >= 0 && premiumDraw < premiumDrawRange, "premium draw out of range");
    // Out of 8192 draws, one (0) makes all faces premium and fifteen (1..15) make one face
    // premium; the other 8176 make none.
    if (premiumDraw == 0)
        return PremiumLevel::AllFaces;
    if (premiumDraw <= 15)
        return PremiumLevel::OneFace;
    return PremiumLevel::None;
}

// Dice 0 and 1 take three draws of eight each, die 2 (the x66 face) the remaining two.
int premiumDieFor(std::int32_t premiumDieDraw)
{
    RT_CHECK(premiumDieDraw >= 0 && premiumDieDraw < premiumDieDrawRange, "premium die draw out of range");
    // Draws 0..2 pick die 0, 3..5 die 1, 6..7 die 2.
    if (premiumDieDraw <= 2)
        return 0;
    if (premiumDieDraw <= 5)
        return 1;
    return 2;
}

Faces drawSpinFaces(const Draw& draw)
{
    Faces faces{};
    for (int die = 0; die < dieCount; ++die)
        faces[die] = draw(ordinaryFaceCount);
    return faces;
}

StepOutcome stepOutcome(int counterAfterStep, int movesLeftAfterStep)
{
    // The dobon is checked first: a counter of 1 and one step left both become 0 and give Dobon,
    // not Stopped.
    if (counterAfterStep <= 0)
        return StepOutcome::Dobon;
    if (movesLeftAfterStep == 0)
        return StepOutcome::Stopped;
    return StepOutcome::Walking;
}

ChallengeOutcome challenge(std::int32_t challengeNumber, int kind)
{
    // A challenge number 0..255 below the threshold wins: on a kind with rate 51, numbers 0..50
    // win, 51 in 256.
    return challengeNumber < kindRate(kind) ? ChallengeOutcome::KeyGot : ChallengeOutcome::Failed;
}

DobonOutcome dobon(PremiumLevel level, std::int32_t rescueDraw)
{
    switch (level) {
    case PremiumLevel::None: return DobonOutcome::BoardLost;
    // One premium face saves the board on a rescue draw 0..29 (30 in 100); all faces on 0..74 (75
    // in 100); no premium always loses.
    case PremiumLevel::OneFace: return rescueDraw < 30 ? DobonOutcome::Rescued : DobonOutcome::BoardLost;
    case PremiumLevel::AllFaces: return rescueDraw < 75 ? DobonOutcome::Rescued : DobonOutcome::BoardLost;
    }
    RT_CHECK(false, "unknown premium level");
}

// Both branches can give pink: one draw in sixteen takes the even-odds branch, the rest a 1-in-32
// chance, so pink comes up 31 times in 512.
Tint drawTint(const Draw& draw)
{
    if (draw(tintDrawRange) == tintRareValue)
        return draw(tintRareDrawRange) == 1 ? Tint::Pink : Tint::LibraryDefault;
    return draw(tintCommonDrawRange) == 1 ? Tint::Pink : Tint::LibraryDefault;
}

} // namespace rinne::sugoroku
