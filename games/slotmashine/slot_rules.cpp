/*
 * Decides each spin at START and judges it once stopped, taking every random number through the
 * passed Draw in a fixed order. drawSpin picks the assist event, a free plan, drawNormalSpin or
 * drawHighModeSpin. A normal spin draws its target number, then any pattern or miss draws, then
 * the tease draw, which may arm the slide by moving the middle target. evaluateSpin classifies the
 * shown symbols into the outcome the screen acts on.
 */
#include "games/slotmashine/slot_rules.h"

namespace rinne::slot {
namespace {

Triple all(int symbol)
{
    return {symbol, symbol, symbol};
}

Triple pickGroupAPattern(const Draw& draw)
{
    // One draw(2) picks which face takes the ends and which the middle.
    return draw(2) == 0 ? Triple{1, 4, 1} : Triple{4, 1, 4};
}

Triple pickGroupBPattern(const Draw& draw)
{
    return draw(2) == 0 ? Triple{2, 6, 2} : Triple{6, 2, 6};
}

// Target draws 64..79 of a controlled normal spin: one triple each, the last draw of its range given.
struct TripleRow {
    std::int32_t lastDraw;
    int symbol;
};
constexpr std::array<TripleRow, 7> tripleRows = {{
    {64, 5},
    {65, 3},
    {67, 7},
    {69, 1},
    {71, 2},
    {75, 4},
    {79, 6},
}};

// A target draw 0..31 gives a group-A row and 32..63 a group-B row; by tripleRows 64 is all fives,
// 65 threes, 66..67 sevens, 68..69 ones, 70..71 twos, 72..75 fours, 76..79 sixes; 80..511 miss.
Triple normalTargets(std::int32_t targetDraw, const Draw& draw)
{
    if (targetDraw < 32)
        return pickGroupAPattern(draw);
    if (targetDraw < 64)
        return pickGroupBPattern(draw);
    for (const TripleRow& row : tripleRows) {
        if (targetDraw <= row.lastDraw)
            return all(row.symbol);
    }
    return drawMissTargets(draw);
}

} // namespace

bool isRed(int symbol)
{
    return symbol == 3 || symbol == 7;
}

bool isTriple(const Triple& symbols)
{
    return symbols[0] == symbols[1] && symbols[1] == symbols[2];
}

bool isGroupARow(const Triple& symbols)
{
    for (int s : symbols) {
        if (s != 1 && s != 4)
            return false;
    }
    return true;
}

bool isGroupBRow(const Triple& symbols)
{
    for (int s : symbols) {
        if (s != 2 && s != 6)
            return false;
    }
    return true;
}

int nextSymbol(int symbol)
{
    return symbol >= symbolCount ? 1 : symbol + 1;
}

// Target 4 gives (4 + 3) % 7 = 0, shown as 7, and four nextSymbol steps 1, 2, 3, 4 bring it back
// to 4.
int slideStart(int target)
{
    const int moved = (target + 3) % symbolCount;
    return moved == 0 ? symbolCount : moved;
}

SpinPlan drawSpin(bool highMode, std::int32_t spinDraw, const Draw& draw)
{
    if (highMode)
        return drawHighModeSpin(draw);
    if (spinDraw < assistBelow)
        return assistEvent();
    if (spinDraw >= controlledFrom)
        return drawNormalSpin(draw);
    return SpinPlan{ControlMode::Free, std::nullopt, Announcement::None, false};
}

SpinPlan drawNormalSpin(const Draw& draw)
{
    // The target draw is made before normalTargets runs and the tease draw after the plan is
    // built, so any pattern or miss draws fall between them.
    SpinPlan plan{ControlMode::Controlled, normalTargets(draw(targetDrawRange), draw), Announcement::None, false};
    switch (teaseAction(*plan.targets, draw(teaseDrawRange))) {
    case TeaseAction::None: break;
    case TeaseAction::Message: plan.announcement = Announcement::Tease; break;
    case TeaseAction::Slide:
        plan.slideArmed = true;
        (*plan.targets)[1] = slideStart((*plan.targets)[1]);
        break;
    }
    return plan;
}

// The high-probability spins run controlled, so that their better targets are what the reels show.
// Left alone, the mode would be that of the spin before, and a mode entered from a free spin (three
// equal symbols by timing) would spend all its spins free: the banner would promise odds the reels
// never apply.
SpinPlan drawHighModeSpin(const Draw& draw)
{
    const std::int32_t m = draw(highModeDrawRange);
    if (m == 0)
        return assistEvent();
    // m 0 is the assist, 1 all fives, 2 all threes, 3..4 all sevens, 5..31 a miss.
    Triple targets = m == 1 ? all(5) : m == 2 ? all(3) : m <= 4 ? all(7) : drawMissTargets(draw);
    return SpinPlan{ControlMode::Controlled, targets, Announcement::None, false};
}

SpinPlan assistEvent()
{
    return SpinPlan{ControlMode::Assist, all(5), Announcement::Assist, false};
}

Triple drawMissTargets(const Draw& draw)
{
    // Each attempt takes draw(3), then three symbol draws, or two when k is 1 because t1 copies
    // t0; rows that would win or offer a chance are drawn again.
    for (;;) {
        const std::int32_t k = draw(3);
        Triple t{};
        t[0] = draw(symbolCount) + 1;
        t[1] = k == 1 ? t[0] : draw(symbolCount) + 1;
        t[2] = draw(symbolCount) + 1;
        if (!isTriple(t) && !isGroupARow(t) && !isGroupBRow(t))
            return t;
    }
}

TeaseAction teaseAction(const Triple& targets, std::int32_t teaseDraw)
{
    const bool redPair = targets[0] == targets[1] && isRed(targets[0]);
    const std::int32_t b = teaseDraw;
    // The red pair is tested first, so a red triple with b 0..7 or 9..20 takes the pair's action;
    // otherwise a triple gives None for b 0..45 and for 70.
    if (redPair && b < 8)
        return TeaseAction::Message;
    if (redPair && b >= 9 && b <= 20)
        return TeaseAction::Slide;
    if (isTriple(targets) && b > 70)
        return TeaseAction::Message;
    if (isTriple(targets) && b >= 46 && b <= 69)
        return TeaseAction::Slide;
    return TeaseAction::None;
}

SpinOutcome evaluateSpin(const Triple& shown, ControlMode mode)
{
    // The triple test comes before the group tests, so 1,1,1 is a black triple, not a group row; a
    // red triple clears in any mode.
    if (isTriple(shown)) {
        if (isRed(shown[0]))
            return SpinOutcome::HeroineClear;
        if (mode == ControlMode::Assist)
            return SpinOutcome::AssistClear;
        return SpinOutcome::BlackTriple;
    }
    if (isGroupARow(shown) || isGroupBRow(shown))
        return SpinOutcome::GroupRow;
    return SpinOutcome::Miss;
}

bool chanceWins(std::int32_t chanceDraw)
{
    return chanceDraw < chanceWinsBelow;
}

} // namespace rinne::slot
