#pragma once
// One board of the sugoroku as the race goes on: where the piece stands, how many squares are left to
// the dobon square, how many steps are left of the throw, the throw itself (its premium level decides
// a rescue) and the challenge number last drawn. The screen only shows these counters; it never reads
// them back from its captions.
//
// A lost board comes back with the piece on square 0 but the dobon square one further on than on the
// first board, so square 71 can then be stood on.

#include "games/manasugo/sugoroku_rules.h"

#include <cstdint>

namespace rinne::sugoroku {

class Board {
public:
    // Draws the throw. The piece walks it only once the dice have settled (settleDice): until then the
    // steps left are still what the last throw left.
    const Throw& throwDice(const Draw& draw);
    void settleDice();
    // One square forward. Never past the dobon square: the walk ends on it.
    StepOutcome step();
    // The piece stands on the dobon square: the rescue draw and the premium level of the throw decide.
    DobonOutcome dobon(const Draw& draw);
    void restore();

    std::int32_t drawChallengeNumber(const Draw& draw);
    ChallengeOutcome challenge() const;

    int piecePos() const { return m_piecePos; }
    int squaresToDobon() const { return m_squaresToDobon; }
    int stepsLeft() const { return m_stepsLeft; }
    std::int32_t challengeNumber() const { return m_challengeNumber; }
    // The kind of the square `ahead` squares in front of the piece (0: its own).
    int kindAhead(int ahead) const { return squareKind(m_piecePos + ahead); }

private:
    int m_piecePos = 0;
    int m_squaresToDobon = firstBoardCounter;
    int m_stepsLeft = 0;
    std::int32_t m_challengeNumber = 0;
    Throw m_throw;
};

} // namespace rinne::sugoroku
