#include "games/manasugo/manasugo.h"

#include "games/manasugo/manasugo_layout.h"
#include "runtime/check.h"

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first. The piece that binds a timer is named in brackets.
//   countdowntimer  1000 ms  the game clock; running out hands over to gameover
//   loadflg         2500 ms  one-shot: hides the title card, shows Diceroll and Challenge
//   kaitensai         75 ms  counted, as many ticks as the throw drew: one spin frame each; the last
//                            settles the dice and enables movewait [DiceView]
//   movewait        1500 ms  one-shot: the pause after the dice settle; enables movetime [DiceView]
//   movetime         250 ms  one step of the piece; stops itself when the throw is walked or at the
//                            dobon [StripWalk]
//   Timer1           200 ms  draws a new challenge number; runs as long as the screen does
//   hukkia          3000 ms  one-shot: the red pause after a lost board; brings the board back at square 0
//   cleartimer      1500 ms  one-shot: the win banner, key 3 and the continue button
//   puremia         4000 ms  one-shot: rescue picture 1; enables puremia2 [RescueSequence, one chain]
//   puremia2        1300 ms  one-shot: rescue picture 2 in place of picture 1; enables puremia3
//   puremia3        2000 ms  one-shot: hides picture 2; enables puremia4
//   puremia4        1000 ms  one-shot: the key is won

namespace rinne {
namespace {
using namespace rt;
using sugoroku::ChallengeOutcome;
using sugoroku::DobonOutcome;

constexpr int failedChallengeSeconds = 45;
constexpr int dobonSeconds = 30;

constexpr BoxMessage failedMessage{.text = "失敗！！"};
constexpr BoxMessage dobonMessage{.text = "ドボン"};
constexpr BoxMessage keyGotMessage{.title = "成功！！", .text = "リンネ「鍵ゲットしたよ｡ 」"};

} // namespace

std::vector<std::string> Manasugo::exits()
{
    return exitsOf(manasugo::timing());
}

Manasugo::Manasugo(ScreenManager& manager)
    : TimedGame(manager, "manasugo", manasugo::windowDesign(), manasugo::makeLayout(), manasugo::timing())
{
    titleCardTimer.onTickOnce([this] {
        titleCard.setVisible(false);
        showButtons(true);
        m_phase = Phase::Idle;
    });
    // The number ticks on in every phase, as the design has it: a Challenge takes whatever it shows.
    challengeNumberTimer.onTick([this] { challengeNumber.setNumber(m_board.drawChallengeNumber(draws())); });
    lostBoardPause.onTickOnce([this] { restoreBoard(); });
    declareWinReveal(cleartimer, {&winBanner, &continueButton, &keyPicture});
    dicerollButton.onClick([this] { diceroll(); });
    challengeButton.onClick([this] { challengeClicked(); });
    continueButton.onClick([this] {
        RT_CHECK(m_phase == Phase::KeyWon, "the continue button comes only after the key");
        leaveWithClock();
    });
}

void Manasugo::formLoad()
{
    m_phase = Phase::TitleCard;
    m_board = sugoroku::Board{};
    random().Randomize();
    m_boardView.tint(sugoroku::drawTint(draws()));
}

sugoroku::Draw Manasugo::draws()
{
    return [this](std::int32_t n) { return random().draw(n); };
}

void Manasugo::showButtons(bool shown)
{
    dicerollButton.setVisible(shown);
    challengeButton.setVisible(shown);
}

// --- The throw and the walk ----------------------------------------------------------------------------

void Manasugo::diceroll()
{
    RT_CHECK(m_phase == Phase::Idle, "Diceroll is only shown while the piece stands still");
    m_phase = Phase::Spinning;
    showButtons(false);
    const sugoroku::Throw& thrown = m_board.throwDice(draws());
    spareScore.setNumber(thrown.spareScore);
    rollScore.setNumber(thrown.rollScore);
    settledScore.setNumber(thrown.finalScore);
    m_dice.spin(thrown);
}

void Manasugo::diceSettled()
{
    m_board.settleDice();
    m_boardView.showStepsLeft(m_board);
    m_phase = Phase::Waiting;
}

void Manasugo::startWalk()
{
    m_phase = Phase::Moving;
    m_walk.start();
}

void Manasugo::walkStopped()
{
    m_phase = Phase::Idle;
    showButtons(true);
}

// --- How a board ends ----------------------------------------------------------------------------------

void Manasugo::challengeClicked()
{
    RT_CHECK(m_phase == Phase::Idle, "Challenge is only shown while the piece stands still");
    switch (m_board.challenge()) {
    case ChallengeOutcome::KeyGot: keyGot(); return;
    case ChallengeOutcome::Failed: challengeFailed(); return;
    }
}

void Manasugo::challengeFailed()
{
    m_phase = Phase::BoardLost;
    msgBox(failedMessage);
    takePenalty(failedChallengeSeconds);
    loseBoard();
}

void Manasugo::dobon()
{
    const DobonOutcome outcome = m_board.dobon(draws());
    m_phase = outcome == DobonOutcome::Rescued ? Phase::Rescue : Phase::BoardLost;
    msgBox(dobonMessage);
    switch (outcome) {
    case DobonOutcome::Rescued:
        // Disabled as well as hidden: nothing on this board may throw again once it is saved. The clock
        // stops here, before the clear, so the rescue's pictures cost no time.
        dicerollButton.setEnabled(false);
        challengeButton.setEnabled(false);
        stopClock();
        m_rescue.start();
        return;
    case DobonOutcome::BoardLost:
        takePenalty(dobonSeconds);
        loseBoard();
        return;
    }
}

void Manasugo::showBoard(bool shown)
{
    m_boardView.setVisible(shown);
    m_dice.setVisible(shown);
    showButtons(shown);
}

void Manasugo::loseBoard()
{
    showBoard(false);
    lostBoardPause.setEnabled(true);
    m_boardView.tintLost();
}

// The same board comes back every time; only its tint is drawn anew. The dice keep their last faces,
// and the steps left show what the dobon cut off until the next throw settles.
void Manasugo::restoreBoard()
{
    m_board.restore();
    m_boardView.showSquaresToDobon(m_board);
    m_boardView.drawStrip(m_board);
    showBoard(true);
    m_boardView.tintDesigned();
    m_boardView.tint(sugoroku::drawTint(draws()));
    m_phase = Phase::Idle;
}

void Manasugo::keyGot()
{
    clear();
    m_phase = Phase::KeyWon;
    msgBox(keyGotMessage);
    showButtons(false);
    m_boardView.hideDobonCounter();
    startWinReveal();
}

} // namespace rinne
