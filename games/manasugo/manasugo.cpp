#include "games/manasugo/manasugo.h"

#include "runtime/check.h"

#include <string>

// Timers: interval, and what a tick does. Rows are declared in this order, which decides which of two
// ticks due in the same millisecond runs first.
//   countdowntimer  1000 ms  the game clock; running out hands over to gameover
//   loadflg         2500 ms  one-shot: hides the title card, shows Diceroll and Challenge
//   kaitensai         75 ms  one spin frame of the dice; the last one settles them and enables movewait
//   movewait        1500 ms  one-shot: the pause after the dice settle; enables movetime
//   movetime         250 ms  one step of the piece; stops itself when the throw is walked or at the dobon
//   Timer1           200 ms  draws a new challenge number; runs as long as the screen does
//   hukkia          3000 ms  one-shot: the red pause after a lost board; brings the board back at square 0
//   cleartimer      1500 ms  one-shot: the win banner, key 3 and the continue button
//   puremia         4000 ms  one-shot: rescue picture 1; enables puremia2
//   puremia2        1300 ms  one-shot: rescue picture 2 in place of picture 1; enables puremia3
//   puremia3        2000 ms  one-shot: hides picture 2; enables puremia4
//   puremia4        1000 ms  one-shot: the key is won

namespace rinne {
namespace {
using namespace rt;
using sugoroku::ChallengeOutcome;
using sugoroku::DobonOutcome;
using sugoroku::StepOutcome;
using sugoroku::Tint;

constexpr int failedChallengeSeconds = 45;
constexpr int dobonSeconds = 30;

constexpr BoxMessage failedMessage{.text = "失敗！！"};
constexpr BoxMessage dobonMessage{.text = "ドボン"};
constexpr BoxMessage keyGotMessage{.title = "成功！！", .text = "リンネ「鍵ゲットしたよ｡ 」"};

const WindowDesign windowDesign{"スゴロクを攻略せよ", 636, 474, Border::Fixed, {}};
const TimedGameDesign timing{
    .tickTimer = "countdowntimer", .startSeconds = "1320", .clockAt = {312, 176, 376, 184, 408, 176, 464, 184}};

constexpr int squareLeftPx = 8;
constexpr int squarePitchPx = 88;
constexpr int squareTopPx = 240;
constexpr int roadY = 4200; // twips
struct RoadLine {
    const char* name;
    int x1, x2; // twips
};
constexpr RoadLine roadLines[] = {
    {"Line1", 1080, 1560}, {"Line2", 2400, 3000}, {"Line3", 3720, 4200},
    {"Line4", 5040, 5520}, {"Line5", 6360, 6840}, {"Line6", 7800, 8280},
};
constexpr int diceLeftPx[sugoroku::dieCount] = {0, 168, 336};
constexpr int designFace = 1; // each die shows its face 1 (printed 2) at load

std::string dicePicture(int die, int face)
{
    return "sozai_dicemark_" + std::to_string(sugoroku::dicemarkSlot(die, face));
}

ControlDesign square(int k)
{
    return image("masupic", pxRect(squareLeftPx + squarePitchPx * k, squareTopPx, 80, 80), "sozai_parpane_0").at(k);
}

// Back to front: the piece stands in front of its own square, the squares ahead cover the road lines,
// and the title card and the rescue pictures cover everything but the buttons.
Layout makeLayout()
{
    Layout layout;
    layout.push_back(square(0));
    layout.push_back(image("Image1", pxRect(24, 216, 36, 57), "sozai_rinneimg"));
    for (const RoadLine& road : roadLines)
        layout.push_back(line(road.name, road.x1, roadY, road.x2, roadY));
    for (int die = 0; die < sugoroku::dieCount; ++die)
        layout.push_back(image("dice", pxRect(diceLeftPx[die], 8, 160, 160), dicePicture(die, designFace)).at(die));
    for (int k = 1; k < sugoroku::stripLength; ++k)
        layout.push_back(square(k));
    const Layout labels = {
        label("lasmove", pxRect(0, 176, 161, 41), "0").points(26.25).centred(),
        label("Label1", pxRect(248, 336, 129, 17), "ドボンまで残り"),
        label("Label2", pxRect(296, 360, 89, 65), "71").points(48),
        label("Label3", pxRect(384, 384, 41, 17), "マス"),
        // State held as captions: the scores of the throw and the challenge number.
        label("diceflg", pxRect(568, 240, 33, 17), "0").hidden(),
        label("diceflg2", pxRect(568, 264, 33, 17), "0").hidden(),
        label("diceflg3", pxRect(568, 288, 33, 17), "0").hidden(),
        label("Label4", pxRect(568, 312, 33, 17), "0").hidden(),
    };
    layout.insert(layout.end(), labels.begin(), labels.end());
    const Layout clockLabels = TimedGame::clockLabels(timing);
    layout.insert(layout.end(), clockLabels.begin(), clockLabels.end());
    const Layout rest = {
        image("Image2", pxRect(16, 112, 500, 185), "sozai_hanmark_1").hidden(),
        image("Image4", pxRect(416, 400, 80, 80), "manasugo_Image4").hidden(),
        image("Image3", pxRect(0, 0, 640, 480), "manasugo_Image3"),
        image("Image5", pxRect(144, 8, 300, 452), "manasugo_Image5").hidden(),
        image("Image6", pxRect(56, 160, 500, 200), "manasugo_Image6").hidden(),
        button("Command1", pxRect(16, 384, 113, 49), "Diceroll").hidden(),
        button("Command2", pxRect(136, 384, 113, 49), "Challenge").hidden(),
        button("Command3", pxRect(520, 416, 113, 49), "鍵ゲット").hidden(),
        TimedGame::tickTimer(timing),
        timer("loadflg", 2500, true),
        timer("kaitensai", 75, false),
        timer("movewait", 1500, false),
        timer("movetime", 250, false),
        timer("Timer1", 200, true),
        timer("hukkia", 3000, false),
        timer("cleartimer", 1500, false),
        timer("puremia", 4000, false),
        timer("puremia2", 1300, false),
        timer("puremia3", 2000, false),
        timer("puremia4", 1000, false),
    };
    layout.insert(layout.end(), rest.begin(), rest.end());
    return layout;
}

} // namespace

Manasugo::Manasugo(ScreenManager& manager) : TimedGame(manager, "manasugo", windowDesign, makeLayout(), timing)
{
    loadflg.onTickOnce([this] {
        Image3.setVisible(false);
        showButtons(true);
        m_phase = Phase::Idle;
    });
    kaitensai.onTick([this] { spinFrame(); });
    movewait.onTickOnce([this] {
        m_phase = Phase::Moving;
        movetime.setEnabled(true);
    });
    movetime.onTick([this] { step(); });
    Timer1.onTick([this] { Label4.setNumber(random().draw(sugoroku::challengeDrawRange)); });
    hukkia.onTickOnce([this] {
        piecePos = 0;
        Label2.setNumber(sugoroku::restoredBoardCounter);
        restoreBoard();
    });
    cleartimer.onTickOnce([this] {
        Image2.setVisible(true);
        Command3.setVisible(true);
        Image4.setVisible(true);
    });
    puremia.onTickOnce([this] {
        Image5.setVisible(true);
        puremia2.setEnabled(true);
    });
    puremia2.onTickOnce([this] {
        Image5.setVisible(false);
        Image6.setVisible(true);
        puremia3.setEnabled(true);
    });
    puremia3.onTickOnce([this] {
        Image6.setVisible(false);
        puremia4.setEnabled(true);
    });
    puremia4.onTickOnce([this] { keyGot(); });
    Command1.onClick([this] { diceroll(); });
    Command2.onClick([this] { challengeClicked(); });
    Command3.onClick([this] {
        RT_CHECK(m_phase == Phase::KeyWon, "the continue button comes only after the key");
        leaveWithClock("mesarea5");
    });
}

void Manasugo::formLoad()
{
    m_phase = Phase::TitleCard;
    piecePos = 0;
    dobonLock = 0;
    random().Randomize();
    boardTint();
}

sugoroku::Draw Manasugo::draws()
{
    return [this](std::int32_t n) { return random().draw(n); };
}

// The tint has no effect on play: it only varies the look of a board now and then.
void Manasugo::boardTint()
{
    switch (sugoroku::drawTint(draws())) {
    case Tint::Pink:
        setBackColor(sozai().kokakulabel.backColor());
        return;
    case Tint::LibraryDefault:
        setBackColor(sozai().backColor());
        return;
    }
}

void Manasugo::showDie(int die, int face)
{
    dice[die].copyPicture(sozai().dicemark[sugoroku::dicemarkSlot(die, face)]);
}

void Manasugo::showButtons(bool shown)
{
    Command1.setVisible(shown);
    Command2.setVisible(shown);
}

// --- The throw and the walk ----------------------------------------------------------------------------

void Manasugo::diceroll()
{
    RT_CHECK(m_phase == Phase::Idle, "Diceroll is only shown while the piece stands still");
    m_phase = Phase::Spinning;
    showButtons(false);
    const sugoroku::Throw thrown = sugoroku::drawThrow(draws());
    diceflg.setNumber(thrown.spareScore);
    diceflg2.setNumber(thrown.rollScore);
    spinTicks = static_cast<std::int16_t>(thrown.spinTicks);
    premiumLevel = thrown.premiumLevel;
    finalFaces = thrown.finalFaces;
    diceflg3.setNumber(thrown.finalScore);
    kaitensai.setEnabled(true);
}

void Manasugo::spinFrame()
{
    --spinTicks;
    const sugoroku::Faces frame = sugoroku::drawSpinFaces(draws());
    for (int die = 0; die < sugoroku::dieCount; ++die)
        showDie(die, frame[die]);
    if (spinTicks == 0)
        settleDice();
}

void Manasugo::settleDice()
{
    for (int die = 0; die < sugoroku::dieCount; ++die)
        showDie(die, finalFaces[die]);
    kaitensai.setEnabled(false);
    lasmove.setCaption(diceflg3.caption());
    m_phase = Phase::Waiting;
    movewait.setEnabled(true);
}

void Manasugo::step()
{
    RT_CHECK(dobonLock == 0, "the piece never walks on after a dobon");
    lasmove.setNumber(lasmove.number() - 1);
    Label2.setNumber(Label2.number() - 1);
    ++piecePos;
    for (int k = 0; k + 1 < sugoroku::stripLength; ++k)
        masupic[k].copyPicture(masupic[k + 1]);
    masupic[sugoroku::stripLength - 1].copyPicture(sozai().parpane[sugoroku::squareKind(piecePos + sugoroku::stripLength - 1)]);
    switch (sugoroku::stepOutcome(Label2.longNumber(), lasmove.longNumber())) {
    case StepOutcome::Walking:
        return;
    case StepOutcome::Stopped:
        stopMoving();
        return;
    case StepOutcome::Dobon:
        dobon();
        return;
    }
}

void Manasugo::stopMoving()
{
    movetime.setEnabled(false);
    m_phase = Phase::Idle;
    showButtons(true);
}

// --- How a board ends ----------------------------------------------------------------------------------

void Manasugo::challengeClicked()
{
    RT_CHECK(m_phase == Phase::Idle, "Challenge is only shown while the piece stands still");
    const std::int32_t challengeNumber = Label4.longNumber();
    switch (sugoroku::challenge(challengeNumber, sugoroku::squareKind(piecePos))) {
    case ChallengeOutcome::KeyGot:
        keyGot();
        return;
    case ChallengeOutcome::Failed:
        challengeFailed();
        return;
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
    const std::int32_t rescueDraw = random().draw(sugoroku::rescueDrawRange);
    movetime.setEnabled(false);
    dobonLock = 1;
    const DobonOutcome outcome = sugoroku::dobon(premiumLevel, rescueDraw);
    m_phase = outcome == DobonOutcome::Rescued ? Phase::Rescue : Phase::BoardLost;
    msgBox(dobonMessage);
    switch (outcome) {
    case DobonOutcome::Rescued:
        // Disabled as well as hidden: nothing on this board may throw again once it is saved.
        Command1.setEnabled(false);
        Command2.setEnabled(false);
        stopClock();
        puremia.setEnabled(true);
        return;
    case DobonOutcome::BoardLost:
        takePenalty(dobonSeconds);
        loseBoard();
        return;
    }
}

void Manasugo::showBoard(bool shown)
{
    for (Image& square : masupic)
        square.setVisible(shown);
    for (Image& die : dice)
        die.setVisible(shown);
    for (Line* road : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6})
        road->setVisible(shown);
    Image1.setVisible(shown);
    showButtons(shown);
    Label1.setVisible(shown);
    Label2.setVisible(shown);
    Label3.setVisible(shown);
    lasmove.setVisible(shown);
}

void Manasugo::loseBoard()
{
    showBoard(false);
    hukkia.setEnabled(true);
    setBackColor(sozai().Label1.backColor());
}

// The same board comes back every time; only its tint is drawn anew. The dice keep their last faces.
void Manasugo::restoreBoard()
{
    dobonLock = 0;
    for (int k = 0; k < sugoroku::stripLength; ++k)
        masupic[k].copyPicture(sozai().parpane[sugoroku::squareKind(k)]);
    showBoard(true);
    setBackColor(sozai().backColor());
    boardTint();
    m_phase = Phase::Idle;
}

void Manasugo::keyGot()
{
    clear();
    m_phase = Phase::KeyWon;
    msgBox(keyGotMessage);
    showButtons(false);
    Label1.setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    cleartimer.setEnabled(true);
}

} // namespace rinne
