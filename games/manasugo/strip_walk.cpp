/*
 * Walks the piece one square per tick of the screen's movetime timer. start enables the timer.
 * Each tick steps the board and redraws it. A stop or a dobon disables the timer, then calls the
 * matching callback.
 */
#include "games/manasugo/strip_walk.h"

#include <utility>

namespace rinne {

StripWalk::StripWalk(rt::Screen& screen, sugoroku::Board& board, BoardView& view, std::function<void()> stopped,
                     std::function<void()> dobon)
    : m_board(board), m_view(view), movetime(screen.timer("movetime")), m_stopped(std::move(stopped)),
      m_dobon(std::move(dobon))
{
    movetime.onTick([this] { step(); });
}

void StripWalk::start()
{
    movetime.setEnabled(true);
}

void StripWalk::step()
{
    // The counters and strip are redrawn before the outcome is looked at, so the last square shows
    // even when the walk ends on this step.
    const sugoroku::StepOutcome outcome = m_board.step();
    m_view.showStepsLeft(m_board);
    m_view.showSquaresToDobon(m_board);
    m_view.scrollStrip(m_board);
    switch (outcome) {
    case sugoroku::StepOutcome::Walking: return;
    case sugoroku::StepOutcome::Stopped:
        movetime.setEnabled(false);
        m_stopped();
        return;
    case sugoroku::StepOutcome::Dobon:
        movetime.setEnabled(false);
        m_dobon();
        return;
    }
}

} // namespace rinne
