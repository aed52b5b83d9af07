/*
 * Keeps one board's counters and applies the rules of sugoroku_rules to them. A throw is drawn and
 * stored, and settleDice turns its final score into the steps left. step moves the piece and
 * counts both counters down. dobon, restore and the challenge read or reset that state.
 */
#include "games/manasugo/sugoroku_board.h"

#include "runtime/check.h"

namespace rinne::sugoroku {

const Throw& Board::throwDice(const Draw& draw)
{
    m_throw = drawThrow(draw);
    return m_throw;
}

void Board::settleDice()
{
    m_stepsLeft = m_throw.finalScore;
}

StepOutcome Board::step()
{
    // Precondition: at least one square remains before the dobon square; stepOutcome reports Dobon
    // as soon as the counter reaches 0, so the walk stops on it.
    RT_CHECK(m_squaresToDobon > 0, "the piece never walks on past the dobon square");
    --m_stepsLeft;
    --m_squaresToDobon;
    ++m_piecePos;
    return stepOutcome(m_squaresToDobon, m_stepsLeft);
}

DobonOutcome Board::dobon(const Draw& draw)
{
    RT_CHECK(m_squaresToDobon <= 0, "a dobon only on the dobon square");
    // The rescue draw (0..99) is taken even for a throw with no premium, which loses whatever it
    // is.
    return sugoroku::dobon(m_throw.premiumLevel, draw(rescueDrawRange));
}

void Board::restore()
{
    m_piecePos = 0;
    // The steps left are left as they are; the next settleDice overwrites them.
    m_squaresToDobon = restoredBoardCounter;
}

std::int32_t Board::drawChallengeNumber(const Draw& draw)
{
    m_challengeNumber = draw(challengeDrawRange);
    return m_challengeNumber;
}

ChallengeOutcome Board::challenge() const
{
    // Judges the number stored by drawChallengeNumber against the kind of the square the piece
    // stands on.
    return sugoroku::challenge(m_challengeNumber, kindAhead(0));
}

} // namespace rinne::sugoroku
