// One board of the sugoroku on its own: the counters a throw, a walk, a dobon and a restored board
// leave, and which throw and which challenge number decide a rescue and a Challenge. Draws are scripted
// with their ranges, as for the rules.

#include "games/manasugo/sugoroku_board.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace rinne::sugoroku;
using testing_support::DrawScript;
using testing_support::ScriptedDraw;

constexpr ScriptedDraw noPremium{100, 8192};
constexpr ScriptedDraw allPremium{0, 8192};

// The draws of a throw with the spare roll 0-0-0 and the shortest spin.
std::vector<ScriptedDraw> throwScript(const Faces& roll, std::vector<ScriptedDraw> premium)
{
    std::vector<ScriptedDraw> draws;
    for (int die = 0; die < dieCount; ++die) {
        draws.push_back({0, 6});
        draws.push_back({roll[die], 6});
    }
    draws.push_back({0, 10});
    draws.insert(draws.end(), premium.begin(), premium.end());
    return draws;
}

struct Walked {
    StepOutcome outcome;
    int steps;
};

// Throws, settles and steps until the walk ends.
Walked throwAndWalk(Board& board, const Faces& roll, std::vector<ScriptedDraw> premium)
{
    DrawScript draws(throwScript(roll, std::move(premium)));
    board.throwDice(draws.draw());
    EXPECT_TRUE(draws.allUsed());
    board.settleDice();
    Walked walked{StepOutcome::Walking, 0};
    while (walked.outcome == StepOutcome::Walking && walked.steps < 10'000) {
        walked.outcome = board.step();
        ++walked.steps;
    }
    return walked;
}

TEST(SugorokuBoard, StepsLeftWaitForTheDiceAndTheWalkEndsOnTheDobonSquare)
{
    Board board;
    EXPECT_EQ(board.squaresToDobon(), 71);
    EXPECT_EQ(board.stepsLeft(), 0);

    DrawScript draws(throwScript({5, 5, 5}, {noPremium}));
    const Throw& thrown = board.throwDice(draws.draw());
    EXPECT_EQ(thrown.finalScore, 72);
    EXPECT_EQ(board.stepsLeft(), 0) << "the piece walks nothing before the dice settle";
    board.settleDice();
    EXPECT_EQ(board.stepsLeft(), 72);

    for (int square = 1; square <= 70; ++square)
        ASSERT_EQ(board.step(), StepOutcome::Walking) << "square " << square;
    EXPECT_EQ(board.kindAhead(0), 10);
    EXPECT_EQ(board.step(), StepOutcome::Dobon);
    EXPECT_EQ(board.piecePos(), 71);
    EXPECT_EQ(board.squaresToDobon(), 0);
    EXPECT_EQ(board.stepsLeft(), 1) << "what the dobon cut off";

    DrawScript rescue({{0, 100}});
    EXPECT_EQ(board.dobon(rescue.draw()), DobonOutcome::BoardLost) << "an ordinary throw is never rescued";
    EXPECT_TRUE(rescue.allUsed());

    board.restore();
    EXPECT_EQ(board.piecePos(), 0);
    EXPECT_EQ(board.squaresToDobon(), 72) << "the restored board's dobon square lies one further on";
    EXPECT_EQ(board.stepsLeft(), 1);
    for (int ahead = 0; ahead < stripLength; ++ahead)
        EXPECT_EQ(board.kindAhead(ahead), squareKind(ahead));
}

// The rescue is decided by the throw that walked into the dobon, not by an earlier one.
TEST(SugorokuBoard, TheThrowThatReachesTheDobonDecidesTheRescue)
{
    struct Case {
        const char* name;
        Faces firstRoll;
        std::vector<ScriptedDraw> firstPremium;
        int stoppedShort; // squares to the dobon after the first throw
        Faces secondRoll;
        std::vector<ScriptedDraw> secondPremium;
        int rescueDraw;
        DobonOutcome outcome;
    };
    const Case cases[] = {
        {"a premium 67, then an ordinary 72",
         {0, 0, 2},
         {{1, 8192}, {0, 8}},
         4,
         {5, 5, 5},
         {noPremium},
         0,
         DobonOutcome::BoardLost},
        {"an ordinary 11, then three premium faces",
         {5, 2, 0},
         {noPremium},
         60,
         {0, 0, 2},
         {allPremium},
         74,
         DobonOutcome::Rescued},
        {"an ordinary 11, then three premium faces, unlucky",
         {5, 2, 0},
         {noPremium},
         60,
         {0, 0, 2},
         {allPremium},
         75,
         DobonOutcome::BoardLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        const Walked first = throwAndWalk(board, c.firstRoll, c.firstPremium);
        ASSERT_EQ(first.outcome, StepOutcome::Stopped);
        ASSERT_EQ(board.squaresToDobon(), c.stoppedShort);
        const Walked second = throwAndWalk(board, c.secondRoll, c.secondPremium);
        ASSERT_EQ(second.outcome, StepOutcome::Dobon);
        EXPECT_EQ(second.steps, c.stoppedShort);
        DrawScript rescue({{c.rescueDraw, 100}});
        EXPECT_EQ(board.dobon(rescue.draw()), c.outcome);
    }
}

// A Challenge takes the number last drawn and the square under the piece now.
TEST(SugorokuBoard, AChallengeTakesTheLastNumberAndTheSquareUnderThePiece)
{
    Board board;
    EXPECT_EQ(board.challenge(), ChallengeOutcome::KeyGot) << "no number drawn yet: 0, under square 0's 1 in 256";
    DrawScript numbers({{1, 256}, {255, 256}, {254, 256}});
    EXPECT_EQ(board.drawChallengeNumber(numbers.draw()), 1);
    EXPECT_EQ(board.challenge(), ChallengeOutcome::Failed);
    EXPECT_EQ(board.drawChallengeNumber(numbers.draw()), 255);

    ASSERT_EQ(throwAndWalk(board, {4, 5, 5}, {noPremium}).outcome, StepOutcome::Stopped); // 60
    ASSERT_EQ(throwAndWalk(board, {1, 1, 0}, {noPremium}).outcome, StepOutcome::Stopped); // 5
    ASSERT_EQ(throwAndWalk(board, {1, 1, 0}, {noPremium}).outcome, StepOutcome::Stopped); // 5
    ASSERT_EQ(board.piecePos(), 70);
    EXPECT_EQ(board.challenge(), ChallengeOutcome::Failed) << "the number stays until the next draw";
    EXPECT_EQ(board.drawChallengeNumber(numbers.draw()), 254);
    EXPECT_EQ(board.challenge(), ChallengeOutcome::KeyGot);
}

} // namespace
