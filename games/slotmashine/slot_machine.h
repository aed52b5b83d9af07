#pragma once
// The slot machine's state between clicks, apart from its window: what each reel shows, what the
// START draw decided for the spin under way, and how many high-probability games are left. The screen
// asks it, turns its answers into pictures and captions, and never reads a caption back.

#include "games/slotmashine/slot_rules.h"

namespace rinne::slot {

constexpr int reelCount = 3;
constexpr int middleReel = 1;
constexpr int highModeGames = 3;

class SlotMachine {
public:
    // The reels stand on 3, 5 and 7; no spin has been drawn, so the first is a normal one.
    SlotMachine() = default;

    int symbolOn(int reel) const;
    // One symbol on along the strip: a tick of a turning reel, or a step of the middle reel's slide.
    void turnReel(int reel);

    // START: the spin draw, then whatever that spin draws, in the order the random source delivers.
    SpinPlan start(const Draw& draw);
    ControlMode controlMode() const { return m_mode; }
    // A free spin keeps the targets of the spin before; the reels ignore them then.
    const Triple& targets() const { return m_targets; }

    int reelsStopped() const { return m_reelsStopped; }
    // STOP stops the reels from left to right; a controlled spin parks each on its target. Returns the
    // reel stopped.
    int stopNextReel();
    // The teased middle reel slides on after its STOP, before the last reel can be stopped.
    bool slidesNow() const { return m_slideArmed && m_reelsStopped == middleReel + 1; }

    // What the three stopped reels mean.
    SpinOutcome outcome() const;

    bool isHighMode() const { return m_highGamesLeft > 0; }
    int highGamesLeft() const { return m_highGamesLeft; }
    // A black triple or a won chance starts the mode afresh, with all its games.
    void enterHighMode() { m_highGamesLeft = highModeGames; }
    // A spin that won nothing uses up one game of the mode (none outside it).
    void countHighGame();

private:
    Triple m_reels{3, 5, 7};
    Triple m_targets{};
    ControlMode m_mode = ControlMode::Free;
    bool m_slideArmed = false;
    int m_reelsStopped = reelCount;
    int m_highGamesLeft = 0;
};

} // namespace rinne::slot
