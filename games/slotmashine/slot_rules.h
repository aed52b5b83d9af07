#pragma once
// The rules of the slot machine, apart from its window: what a START decides, and what a stopped spin
// means. Most spins are settled at START: the draw picks a control mode and a target symbol for each
// reel, and a controlled STOP puts its reel on that target whatever it was showing. Only free spins
// depend on the player's timing.
//
// Every random number comes through the `Draw` callable, draw(n) being a whole number 0..n-1, in the
// order the screen's random source must deliver them; tests script that order draw by draw.

#include "runtime/draw.h"

#include <array>
#include <cstdint>
#include <optional>

namespace rinne::slot {

// A reel shows one of the symbols 1..7; its picture is library slot `slotmark(v - 1)`.
using Triple = std::array<int, 3>;
using Draw = rt::Draw;

constexpr int symbolCount = 7;
constexpr std::int32_t spinDrawRange = 65536;
// spinDraw 0..7 calls the assist, 8..21849 is a free spin, 21850..65535 a controlled one.
constexpr std::int32_t assistBelow = 8;
constexpr std::int32_t controlledFrom = 21850;
constexpr std::int32_t targetDrawRange = 512;
constexpr std::int32_t teaseDrawRange = 128;
constexpr std::int32_t highModeDrawRange = 32;
constexpr std::int32_t chanceDrawRange = 64;
constexpr std::int32_t chanceWinsBelow = 8;

// The numbers the hidden `Label2` shows for the spin under way.
enum class ControlMode { Free = 0, Controlled = 1, Assist = 2 };

// What the START click shows the player before the reels can be stopped.
enum class Announcement { None, Tease, Assist };

struct SpinPlan {
    ControlMode mode = ControlMode::Free;
    std::optional<Triple> targets; // none: the targets stay as they were (a free spin ignores them)
    Announcement announcement = Announcement::None;
    bool slideArmed = false;
};

enum class TeaseAction { None, Message, Slide };

// What a stopped spin leads to.
enum class SpinOutcome {
    HeroineClear, // three red numerals
    AssistClear,  // three equal symbols in an assist spin
    BlackTriple,  // any other three equal symbols: the high-probability mode
    GroupRow,     // only group-A faces, or only group-B faces: a 1-in-8 chance of that mode
    Miss,
};

bool isRed(int symbol);
bool isTriple(const Triple& symbols);
bool isGroupARow(const Triple& symbols); // every symbol 1 or 4
bool isGroupBRow(const Triple& symbols); // every symbol 2 or 6

// The next symbol on the strip 1, 2, ..., 7, 1, ...
int nextSymbol(int symbol);
// Where the slide parks the middle target: three symbols on, so that four slide steps bring it back.
int slideStart(int target);

// The whole START draw, given the spinDraw already made.
SpinPlan drawSpin(bool highMode, std::int32_t spinDraw, const Draw& draw);
SpinPlan drawNormalSpin(const Draw& draw);
SpinPlan drawHighModeSpin(const Draw& draw);
SpinPlan assistEvent();
// Targets that win nothing and offer no chance; the first two match one time in three.
Triple drawMissTargets(const Draw& draw);
TeaseAction teaseAction(const Triple& targets, std::int32_t teaseDraw);

SpinOutcome evaluateSpin(const Triple& shown, ControlMode mode);
bool chanceWins(std::int32_t chanceDraw);

} // namespace rinne::slot
