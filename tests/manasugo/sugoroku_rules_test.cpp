// The sugoroku's rules on their own: the board, the dice scores, what a throw draws and in which order,
// and how a step, a Challenge, a dobon and a tint draw turn out. Draws are scripted one by one, each with
// the range the rules must ask for, so a draw made in the wrong order or from the wrong range fails.

#include "games/manasugo/sugoroku_rules.h"
#include "support/draw_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace rinne::sugoroku;
using testing_support::DrawScript;
using testing_support::ScriptedDraw;

std::string text(const Faces& f)
{
    return std::to_string(f[0]) + "-" + std::to_string(f[1]) + "-" + std::to_string(f[2]);
}

// The spare and main faces of a throw, interleaved die by die as the throw draws them.
std::vector<ScriptedDraw> faceDraws(const Faces& spare, const Faces& roll)
{
    std::vector<ScriptedDraw> draws;
    for (int die = 0; die < dieCount; ++die) {
        draws.push_back({spare[die], 6});
        draws.push_back({roll[die], 6});
    }
    return draws;
}

TEST(SugorokuRules, BoardAndRatesAsDesigned)
{
    // Written out square by square, not as runs, so that a run with a wrong end shows here.
    const int kinds[squareCount] = {
        0,  0, 0, 0, 0, 0, 0, 0, 0, 0, // 0..9
        0,  6, 0, 0, 0, 0, 0, 0, 0, 0, // 10..19
        0,  0, 6, 0, 0, 0, 0, 0, 0, 0, // 20..29
        1,  1, 1, 6, 1, 1, 1, 1, 1, 1, // 30..39
        1,  1, 1, 1, 6, 1, 1, 1, 1, 1, // 40..49
        1,  1, 2, 2, 2, 6, 3, 3, 3, 3, // 50..59
        4,  4, 5, 5, 6, 6, 0, 7, 8, 9, // 60..69
        10, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 70..79
        0,                             // 80
    };
    for (int square = 0; square < squareCount; ++square)
        EXPECT_EQ(squareKind(square), kinds[square]) << "square " << square;

    const int rates[kindCount] = {1, 5, 13, 26, 51, 64, 85, 128, 171, 192, 255};
    for (int kind = 0; kind < kindCount; ++kind)
        EXPECT_EQ(kindRate(kind), rates[kind]) << "kind " << kind;
}

TEST(SugorokuRules, ScoresOfFaces)
{
    struct Case {
        Faces faces;
        int score;
    };
    const Case cases[] = {
        {{0, 0, 2}, 2},                     // the lowest throw: 1 + 1 + 0
        {{0, 0, 0}, 3},    {{5, 3, 1}, 13}, // three addends: 6 + 5 + 2
        {{2, 2, 3}, 14},                    // (3 + 4) x 2
        {{5, 4, 4}, 36},                    // 6 x 2 x 3
        {{5, 5, 4}, 54},                    // 6 x 3 x 3
        {{5, 5, 5}, 72},                    // the highest ordinary throw
        {{6, 0, 2}, 67},                    // the lowest with one premium face
        {{0, 6, 2}, 67},   {{6, 1, 1}, 70}, // 66 + 2 + 2: short of the first board's dobon square
        {{6, 5, 5}, 792},                   // 66 x 3 x 4
        {{0, 0, 6}, 132},                   // premium on die 2 multiplies: (1 + 1) x 66
        {{5, 3, 6}, 726},                   // (6 + 5) x 66
        {{5, 5, 6}, 1188},                  // the highest with one premium face: 6 x 3 x 66
        {{6, 6, 6}, 8712},                  // (66 + 66) x 66
    };
    for (const Case& c : cases)
        EXPECT_EQ(score(c.faces), c.score) << text(c.faces);
}

TEST(SugorokuRules, ScoreRangesOverEveryCombination)
{
    int lowest = 1000;
    int highest = 0;
    int seventyTwos = 0;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                const int s = score({a, b, c});
                lowest = std::min(lowest, s);
                highest = std::max(highest, s);
                seventyTwos += s == 72 ? 1 : 0;
            }
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 72);
    EXPECT_EQ(seventyTwos, 1);

    // One premium face: at least 67 on dice 0 and 1, at least 132 on die 2, never more than 1188.
    for (int premiumDie = 0; premiumDie < dieCount; ++premiumDie) {
        int low = 100000;
        int high = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) {
                Faces f{};
                int other = 0;
                for (int die = 0; die < dieCount; ++die)
                    f[die] = die == premiumDie ? premiumFace : (other++ == 0 ? x : y);
                low = std::min<int>(low, score(f));
                high = std::max<int>(high, score(f));
            }
        EXPECT_EQ(low, premiumDie == 2 ? 132 : 67) << "premium face on die " << premiumDie;
        EXPECT_LE(high, 1188) << "premium face on die " << premiumDie;
    }
}

TEST(SugorokuRules, ThrowDrawsInOrder)
{
    struct Case {
        const char* name;
        std::vector<ScriptedDraw> premiumDraws; // after the faces and the spin length
        Faces finalFaces;
        PremiumLevel level;
    };
    const Faces spare{1, 2, 3};
    const Faces roll{5, 4, 0};
    const Case cases[] = {
        {"ordinary", {{16, 8192}}, roll, PremiumLevel::None},
        {"ordinary, last draw", {{8191, 8192}}, roll, PremiumLevel::None},
        {"one face on die 0", {{1, 8192}, {0, 8}}, {6, 4, 0}, PremiumLevel::OneFace},
        {"one face on die 0, last draw", {{15, 8192}, {2, 8}}, {6, 4, 0}, PremiumLevel::OneFace},
        {"one face on die 1", {{7, 8192}, {3, 8}}, {5, 6, 0}, PremiumLevel::OneFace},
        {"one face on die 1, last draw", {{7, 8192}, {5, 8}}, {5, 6, 0}, PremiumLevel::OneFace},
        {"one face on die 2", {{7, 8192}, {6, 8}}, {5, 4, 6}, PremiumLevel::OneFace},
        {"one face on die 2, last draw", {{7, 8192}, {7, 8}}, {5, 4, 6}, PremiumLevel::OneFace},
        {"all faces", {{0, 8192}}, {6, 6, 6}, PremiumLevel::AllFaces},
    };
    for (const Case& c : cases) {
        std::vector<ScriptedDraw> script = faceDraws(spare, roll);
        script.push_back({9, 10});
        script.insert(script.end(), c.premiumDraws.begin(), c.premiumDraws.end());
        DrawScript draws(script);
        const Throw t = drawThrow(draws.draw());
        EXPECT_TRUE(draws.allUsed()) << c.name;
        EXPECT_EQ(t.spareFaces, spare) << c.name;
        EXPECT_EQ(t.rollFaces, roll) << c.name;
        EXPECT_EQ(t.spareScore, score(spare)) << c.name;
        EXPECT_EQ(t.rollScore, 14) << c.name; // (6 + 0 + 1) x 2
        EXPECT_EQ(t.spinTicks, 29) << c.name;
        EXPECT_EQ(t.premiumLevel, c.level) << c.name;
        EXPECT_EQ(t.finalFaces, c.finalFaces) << c.name;
        EXPECT_EQ(t.finalScore, score(c.finalFaces)) << c.name;
    }
}

TEST(SugorokuRules, SpinFramesNeverShowThePremiumFace)
{
    DrawScript draws({{5, 6}, {0, 6}, {3, 6}});
    EXPECT_EQ(drawSpinFaces(draws.draw()), (Faces{5, 0, 3}));
    EXPECT_TRUE(draws.allUsed());
}

TEST(SugorokuRules, StepOutcomes)
{
    struct Case {
        int counter;
        int movesLeft;
        StepOutcome outcome;
    };
    const Case cases[] = {
        {70, 5, StepOutcome::Walking}, {1, 1, StepOutcome::Walking},
        {3, 0, StepOutcome::Stopped},  {1, 0, StepOutcome::Stopped}, // stands one square before the dobon square
        {0, 0, StepOutcome::Dobon},                                  // the last step lands on it
        {0, 1, StepOutcome::Dobon},                                  // cut short with a move left
        {0, 8641, StepOutcome::Dobon},                               // a triple premium walks straight in
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepOutcome(c.counter, c.movesLeft), c.outcome)
            << "counter " << c.counter << ", moves left " << c.movesLeft;
}

TEST(SugorokuRules, ChallengeAtBothEndsOfTheBoard)
{
    struct Case {
        int square;
        std::int32_t number;
        ChallengeOutcome outcome;
    };
    const Case cases[] = {
        {0, 0, ChallengeOutcome::KeyGot},    {0, 1, ChallengeOutcome::Failed},    {0, 255, ChallengeOutcome::Failed},
        {70, 0, ChallengeOutcome::KeyGot},   {70, 254, ChallengeOutcome::KeyGot}, {70, 255, ChallengeOutcome::Failed},
        {67, 127, ChallengeOutcome::KeyGot},                                    // 50 per cent
        {67, 128, ChallengeOutcome::Failed}, {71, 0, ChallengeOutcome::KeyGot}, // past the dobon square, kind 0 again
        {71, 1, ChallengeOutcome::Failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(challenge(c.number, squareKind(c.square)), c.outcome)
            << "square " << c.square << ", number " << c.number;
}

TEST(SugorokuRules, RescueAfterADobon)
{
    struct Case {
        PremiumLevel level;
        std::int32_t draw;
        DobonOutcome outcome;
    };
    const Case cases[] = {
        {PremiumLevel::None, 0, DobonOutcome::BoardLost},      {PremiumLevel::None, 99, DobonOutcome::BoardLost},
        {PremiumLevel::OneFace, 0, DobonOutcome::Rescued},     {PremiumLevel::OneFace, 29, DobonOutcome::Rescued},
        {PremiumLevel::OneFace, 30, DobonOutcome::BoardLost},  {PremiumLevel::AllFaces, 74, DobonOutcome::Rescued},
        {PremiumLevel::AllFaces, 75, DobonOutcome::BoardLost}, {PremiumLevel::AllFaces, 99, DobonOutcome::BoardLost},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dobon(c.level, c.draw), c.outcome) << "level " << static_cast<int>(c.level) << ", draw " << c.draw;
}

TEST(SugorokuRules, TintBranches)
{
    struct Case {
        const char* name;
        std::vector<ScriptedDraw> script;
        Tint tint;
    };
    const Case cases[] = {
        {"rare, pink", {{7, 16}, {1, 2}}, Tint::Pink},
        {"rare, default", {{7, 16}, {0, 2}}, Tint::LibraryDefault},
        {"common, pink", {{0, 16}, {1, 32}}, Tint::Pink},
        {"common, pink after 15", {{15, 16}, {1, 32}}, Tint::Pink},
        {"common, default", {{6, 16}, {0, 32}}, Tint::LibraryDefault},
        {"common, default at the top", {{8, 16}, {31, 32}}, Tint::LibraryDefault},
    };
    for (const Case& c : cases) {
        DrawScript draws(c.script);
        EXPECT_EQ(drawTint(draws.draw()), c.tint) << c.name;
        EXPECT_TRUE(draws.allUsed()) << c.name;
    }
}

} // namespace
