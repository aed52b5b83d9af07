#include "games/keysearch2/keysearch2.h"

#include "runtime/check.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"
#include "runtime/timer_chain.h"

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first.
//   countdown    1000 ms  the game clock; running out hands over to gameover
//   loadflg      2500 ms  one-shot: hides the title card; the grid takes clicks from then on
//   bombwaitflg  1000 ms  one-shot, enabled by a failure: shows the bomb burst; enables bombendflg
//   bombendflg   2000 ms  one-shot: hides the burst, takes the penalty, reveals the whole grid; enables superopen
//   superopen    1000 ms  one-shot: deals a new board; the grid takes clicks again
//   cleartimer   1500 ms  one-shot, enabled by the second key: shows the win banner, key 2 and the continue button

namespace rinne {
namespace {
using namespace rt;
using keysearch::BoxContent;
using keysearch::OpenOutcome;

constexpr int failurePenaltySeconds = 8;

const WindowDesign windowDesign{"鍵をゲットせよ", 638, 473, Border::Fixed, {}};
// The design caption of `nokoritimeyou` is what formLoad would otherwise write first: a warp starts
// the clock from 1000.
const TimedGameDesign timing{.startSeconds = "1000",
                             .clockAt = {392, 0, 448, 8, 488, 0, 552, 8},
                             .clearTarget = "manasugo",
                             .carry = ClockCarry::SecondsOnly};

// Box b stands in row b / 6 and column b % 6, in twips.
Rect boxRect(int box)
{
    const int row = box / keysearch::gridColumns;
    const int column = box % keysearch::gridColumns;
    return {960 + 840 * column, 1320 + 720 * row, 600, 600};
}

// Back to front: the boxes, the labels, the bomb burst, key 2, the win banner, the title card.
Layout makeLayout()
{
    Layout layout;
    for (int b = 0; b < keysearch::boxCount; ++b)
        layout.push_back(image("keyinbox", boxRect(b), "sozai_Image1").at(b));
    const Layout labels = {
        label("Label1", pxRect(400, 80, 113, 17), "開けられる数は"),
        label("Label2", pxRect(400, 120, 41, 17), "残り"),
        label("lastopen", pxRect(448, 128, 145, 97), "20").points(72),
        label("Label4", pxRect(400, 240, 121, 17), "見つけるべき鍵は"),
        label("Label5", pxRect(400, 272, 41, 17), "残り"),
        label("lastkey", pxRect(456, 280, 97, 97), "2").points(72).centred(),
    };
    layout.insert(layout.end(), labels.begin(), labels.end());
    const Layout clockLabels = TimedGame::clockLabels(timing);
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    const Layout rest = {
        image("Image1", pxRect(88, 120, 300, 200), "keysearch2_Image1").hidden(),
        image("Image2", pxRect(368, 384, 80, 80), "keysearch2_Image2").hidden(),
        image("Image3", {-240, 2040, px(500), px(185)}, "sozai_hanmark_1").hidden(),
        image("Image4", pxRect(0, 0, 640, 480), "keysearch2_Image4"),
        button("Command1", pxRect(496, 408, 129, 57), "さあ張り切っていこう").hidden(),
        TimedGame::tickTimer(timing),
        timer("loadflg", 2500, true),
        timer("bombwaitflg", 1000, false),
        timer("bombendflg", 2000, false),
        timer("superopen", 1000, false),
        timer("cleartimer", 1500, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    return layout;
}

} // namespace

std::vector<std::string> Keysearch2::exits()
{
    return exitsOf(timing);
}

Keysearch2::Keysearch2(ScreenManager& manager) : TimedGame(manager, "keysearch2", windowDesign, makeLayout(), timing)
{
    for (int b = 0; b < keysearch::boxCount; ++b) {
        keyinbox[b].onClick([this, b] { keyinboxClicked(b); });
        keyinbox[b].speakAs([this, b] {
            // What the box shows, as the eye sees it: its content once opened or revealed (an empty one
            // shows nothing), else closed.
            static constexpr const std::string_view* contents[] = {&spokenWords.boxEmpty, &spokenWords.boxKey,
                                                                   &spokenWords.boxBomb};
            const rt::Picture shown = keyinbox[b].picture();
            for (std::size_t k = 0; k < m_contentPictures.size(); ++k) {
                if (shown == m_contentPictures[k])
                    return Speech{say(*this, *contents[k], b + 1)};
            }
            return Speech{say(*this, spokenWords.boxClosed, b + 1)};
        });
    }
    loadflg.onTickOnce([this] {
        titleCard.setVisible(false);
        m_phase = Phase::Play;
    });
    // The failure sequence, started by failBoard.
    chainOneShots({
        {bombwaitflg, [this] { bombBurst.setVisible(true); }},
        {bombendflg,
         [this] {
             bombBurst.setVisible(false);
             takePenalty(failurePenaltySeconds);
             // Keys and bombs appear; unopened empty boxes vanish.
             for (int b = 0; b < keysearch::boxCount; ++b)
                 showContent(b);
         }},
        {superopen,
         [this] {
             setupBoard();
             m_phase = Phase::Play;
         }},
    });
    declareWinReveal(cleartimer, {&winBanner, &keyPicture, &continueButton});
    // Into another game only the seconds go: the sugoroku's own tick shows them from then on.
    continueButton.onClick([this] { leaveWithClock(); });
}

void Keysearch2::formLoad()
{
    m_phase = Phase::TitleCard;
    random().Randomize();
    setupBoard();
}

keysearch::Draw Keysearch2::draw()
{
    return [this](std::int32_t n) { return random().draw(n); };
}

void Keysearch2::setupBoard()
{
    m_board.setupBoard(draw());
    lastopen.setNumber(m_board.opensLeft());
    lastkey.setNumber(m_board.keysLeft());
    for (Image& box : keyinbox)
        box.copyPicture(sozai().closedBox);
    for (std::size_t k = 0; k < m_contentPictures.size(); ++k)
        m_contentPictures[k] = sozai().keypanel[static_cast<int>(k)].picture();
}

void Keysearch2::showContent(int box)
{
    keyinbox[box].copyPicture(sozai().keypanel[static_cast<int>(m_board.boxContent(box))]);
}

// The title card lies over the grid and takes its clicks itself; the phase check keeps the grid shut
// during the failure sequence and after the clear as well.
void Keysearch2::keyinboxClicked(int box)
{
    if (m_phase != Phase::Play || !m_board.canOpen(box))
        return;
    openBox(box);
}

void Keysearch2::openBox(int box)
{
    const OpenOutcome outcome = m_board.openBox(box, draw());
    lastopen.setNumber(m_board.opensLeft());
    showContent(box);
    switch (outcome) {
    case OpenOutcome::Empty: return;
    case OpenOutcome::Key: lastkey.setNumber(m_board.keysLeft()); return;
    case OpenOutcome::SecondKey:
        lastkey.setNumber(m_board.keysLeft());
        clearStage();
        return;
    case OpenOutcome::Failed: failBoard(); return;
    }
}

// A bomb found with the last opening has drawn the next mode twice, but the sequence plays once.
void Keysearch2::failBoard()
{
    m_phase = Phase::FailureSequence;
    bombwaitflg.setEnabled(true);
}

void Keysearch2::clearStage()
{
    RT_CHECK(m_board.keysLeft() == 0, "the stage is cleared by the second key");
    m_phase = Phase::Cleared;
    clear();
    startWinReveal();
}

} // namespace rinne
