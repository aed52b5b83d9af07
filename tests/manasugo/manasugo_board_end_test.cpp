// How a sugoroku board ends, played by clicks: a Challenge won or failed, a dobon lost or rescued, the
// red pause and the board coming back at square 0, and the key with its hand-over to mesarea5.

#include "support/sugoroku_driver.h"

#include "support/test_screen.h"

#include <gtest/gtest.h>

namespace {
using namespace testing_support;

// The background the screen takes during the pause after a failed Challenge or an unrescued dobon;
// the tests compare backColor against it to tell a lost board from a rescued one.
const rt::Colour red = rt::Rgb{255, 0, 0};
// One of the two tints a returning board can take; the restore test first asserts that the load
// colour differs from it, so each case's colour check can tell the branches apart.
const rt::Colour pink = rt::Rgb{255, 192, 192};
// A box without a title of its own shows the program's.
constexpr const char* programTitle = "リンネの救出ミッション";

// The piece on square 70 (kind 10), the buttons up.
void walkToSquare70(SugorokuDriver& d)
{
    // The throws score 60 + 5 + 5 = 70, so the counter Label2, which holds the squares left to the
    // dobon square 71, reads 71 - 70 = 1; a failing ASSERT here returns only from this helper, not
    // from the calling test.
    d.throwAndWalk(roll60);
    d.throwAndWalk(roll5);
    d.throwAndWalk(roll5);
    ASSERT_TRUE(d.idle());
    ASSERT_EQ(d.caption("Label2"), "1");
}

TEST(SugorokuChallenge, AtBothEndsOfTheBoard)
{
    struct Case {
        bool onSquare70;
        int challengeNumber;
        bool keyGot;
    };
    // Square 0 wins on number 0 and loses on 1, and square 70 wins on 254 and loses on 255, so the
    // cases sit at the edges of both squares' ranges; each case uses a fresh driver, so no number
    // or position carries over.
    const Case cases[] = {{false, 0, true}, {false, 1, false}, {true, 254, true}, {true, 255, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.onSquare70 ? "square 70" : "square 0") << ", number "
                                        << c.challengeNumber);
        SugorokuDriver d;
        d.start();
        if (c.onSquare70)
            walkToSquare70(d);
        d.challenge(c.challengeNumber);
        // Only the Challenge's result box has opened, because walkToSquare70 stops each throw
        // short of the dobon square.
        ASSERT_EQ(d.sim.messageBoxes().size(), 1u);
        EXPECT_EQ(d.lastBox().text, c.keyGot ? "リンネ「鍵ゲットしたよ｡ 」" : "失敗！！");
        EXPECT_EQ(d.lastBox().title, c.keyGot ? "成功！！" : programTitle);
        // Neither outcome brings the buttons back: a win goes on towards the key, and a failure
        // goes into the red pause.
        EXPECT_FALSE(d.idle());
    }
}

TEST(SugorokuChallenge, AFailureCostsFortyFiveSecondsAndTheBoardComesBackAt72)
{
    // The fresh tint of the returning board: pink in 31 of 512 cases, else the colour it had at load.
    struct Case {
        const char* tint;
        std::vector<ScriptedDraw> draws;
        bool pinkBoard;
    };
    // The two rare-branch cases share the first draw {7, 16} and differ only in the second, so
    // pink and the normal colour are each reached from that branch; the common-branch case uses
    // {6, 16}.
    const Case cases[] = {
        {"pink, in the rare branch", {{7, 16}, {1, 2}}, true},
        {"the normal colour, in the rare branch", {{7, 16}, {0, 2}}, false},
        {"the normal colour, in the common branch", {{6, 16}, {0, 32}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tint);
        SugorokuDriver d;
        d.start();
        // The load colour is read before any throw, because the non-pink cases expect the
        // returning board to take it again.
        const rt::Colour normal = d.game().backColor();
        ASSERT_NE(normal, pink);
        d.throwAndWalk(roll11);
        // The 11 leaves the piece well short of the dobon square, and number 200 fails there, so
        // the board is lost.
        d.challenge(200);
        // clockAtLastBox is the clock when the failure box opened; the penalty is the 45 seconds
        // taken off that value.
        EXPECT_EQ(d.game().label("nokoritimeyou").number(), d.clockAtLastBox - 45);
        // The red pause: the board, the piece, the dice, the counters and the buttons are gone.
        EXPECT_EQ(d.game().backColor(), red);
        for (const char* gone :
             {"Image1", "Label1", "Label2", "Label3", "lasmove", "Command1", "Command2", "Line1", "Line6"})
            EXPECT_FALSE(d.shows(gone)) << gone;
        for (int k = 0; k < 6; ++k)
            EXPECT_FALSE(d.shows("masupic", k));
        for (int die = 0; die < 3; ++die)
            EXPECT_FALSE(d.shows("dice", die));

        d.queueForTick("hukkia", c.draws);
        // This stops 1 ms before the hukkia timer is due, so the pause is shown to end exactly at
        // that time: the buttons are still away here and are up one millisecond later.
        d.sim.advance(d.game().timer("hukkia").dueMs() - d.sim.now() - 1);
        EXPECT_FALSE(d.idle());
        d.sim.advance(1);
        EXPECT_TRUE(d.idle());
        EXPECT_EQ(d.game().backColor(), c.pinkBoard ? pink : normal);
        // The restored board's dobon square lies 72 squares on, one further than the 71 of a fresh
        // load.
        EXPECT_EQ(d.caption("Label2"), "72");
        EXPECT_EQ(d.caption("lasmove"), "0") << "nothing was left of the throw";
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(d.shows("masupic", k));
            EXPECT_EQ(d.kind(k), 0);
        }
        // Restoring the board moves the piece and resets the strip but leaves the dice on the
        // faces of the throw that lost it.
        EXPECT_EQ(d.faces(), roll11) << "the dice keep the last throw";
        EXPECT_TRUE(d.shows("Image1"));
        EXPECT_TRUE(d.shows("Line6"));
    }
}

// After a lost board the counter starts at 72: square 71 can be stood on, and the dobon square is 72.
TEST(SugorokuDobon, AnOrdinaryDobonCostsThirtySecondsAndLasmoveKeepsWhatWasLeft)
{
    SugorokuDriver d;
    d.start();
    // 72 steps from square 0 against a dobon square 71 away: the walk stops on it with 72 - 71 = 1
    // step unused.
    d.diceroll(roll72);
    d.scriptDobon(0); // a rescue draw that would save a premium throw
    d.walk();
    ASSERT_EQ(d.lastBox().text, "ドボン");
    EXPECT_EQ(d.lastBox().title, programTitle);
    EXPECT_EQ(d.game().backColor(), red);
    EXPECT_EQ(d.game().label("nokoritimeyou").number(), d.clockAtLastBox - 30);
    // Three seconds cover the red pause, after which the board is back at square 0 with its
    // buttons up.
    d.sim.advance(3000);
    ASSERT_TRUE(d.idle());
    EXPECT_EQ(d.caption("lasmove"), "1") << "what the dobon cut off";
    EXPECT_EQ(d.caption("Label2"), "72");

    // 11 + 60 = 71 lands on square 71, the dobon square of a fresh board, which no longer ends the
    // walk on a restored one.
    d.throwAndWalk(roll11);
    d.throwAndWalk(roll60);
    EXPECT_TRUE(d.idle()) << "square 71 is an ordinary square now";
    EXPECT_EQ(d.caption("Label2"), "1");
    EXPECT_EQ(d.kind(0), 0);
    // From square 71 the dobon square 72 is one step on, so the 2 stops there with 2 - 1 = 1 step
    // cut off.
    d.throwAndWalk(roll2);
    EXPECT_EQ(d.lastBox().text, "ドボン");
    EXPECT_EQ(d.caption("lasmove"), "1");
}

TEST(SugorokuDobon, PenaltyOrRescuePerPremiumLevel)
{
    struct Case {
        Premium premium;
        int rescueDraw;
        bool rescued;
    };
    // The cases probe both sides of the rescue: no premium is lost even on draw 0, one premium die
    // is rescued on 0 and on 29 but lost on 30, and three premium dice are rescued on 74 but lost
    // on 75.
    const Case cases[] = {
        {noPremium, 0, false},     {premiumOn(0), 0, true}, {premiumOn(1), 29, true},
        {premiumOn(2), 30, false}, {allPremium, 74, true},  {allPremium, 75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "premium draw " << c.premium.levelDraw << ", rescue draw " << c.rescueDraw);
        SugorokuDriver d;
        d.start();
        d.throwAndWalk(roll11); // the premium-on-die-0 throw from here passes the dobon square
        // A levelDraw of 100 marks the no-premium case, which needs the 72 to pass the dobon
        // square 60 squares past square 11; every premium throw gets there with the 2.
        d.diceroll(c.premium.levelDraw == 100 ? roll72 : roll2, c.premium);
        d.scriptDobon(c.rescueDraw);
        d.walk();
        ASSERT_EQ(d.lastBox().text, "ドボン");
        // clockAtLastBox is read when the ドボン box opens, so a rescue must leave the clock at that
        // value and a loss takes 30 off it.
        const double before = d.clockAtLastBox;
        EXPECT_EQ(d.game().label("nokoritimeyou").number(), c.rescued ? before : before - 30);
        EXPECT_EQ(d.game().backColor() == red, !c.rescued);
        // A rescue stops the countdown timer and starts puremia; a lost board keeps counting and
        // starts hukkia, the timer the restore test waits on.
        EXPECT_EQ(d.game().timer("countdowntimer").isEnabled(), !c.rescued);
        EXPECT_EQ(d.game().timer("puremia").isEnabled(), c.rescued);
        EXPECT_EQ(d.game().timer("hukkia").isEnabled(), !c.rescued);
    }
}

TEST(SugorokuDobon, TheRescuePicturesThenTheKeyWithTheClockStopped)
{
    SugorokuDriver d;
    d.start();
    d.diceroll(roll2, allPremium);
    d.scriptDobon(0);
    // Holding the ドボン box open for 2 s shows that the picture timings run from the box's close,
    // not from its opening.
    d.sim.setMessageBoxDelay(2000);
    d.walk();
    const std::int64_t boxClosed = d.lastBox().closedMs;
    const std::string clock = d.caption("nokoritimeyou");
    // Both buttons stay disabled while the rescue plays, so no throw or Challenge can begin during
    // it.
    EXPECT_FALSE(d.game().button("Command1").isEnabled());
    EXPECT_FALSE(d.game().button("Command2").isEnabled());
    EXPECT_TRUE(d.shows("Image1")) << "the board stays while the rescue plays";

    struct Moment {
        std::int64_t atMs; // after the ドボン box closed
        bool image5, image6;
    };
    // Image5 shows from 4000 to 5299 ms (1.3 s) and Image6 from 5300 to 7299 ms (2 s); at 7300 ms
    // both are gone, and each moment checks both edges of each span.
    for (const Moment& m : {Moment{3999, false, false},
                            {4000, true, false},
                            {5299, true, false},
                            {5300, false, true},
                            {7299, false, true},
                            {7300, false, false}}) {
        d.sim.advance(boxClosed + m.atMs - d.sim.now());
        SCOPED_TRACE(m.atMs);
        EXPECT_EQ(d.shows("Image5"), m.image5);
        EXPECT_EQ(d.shows("Image6"), m.image6);
        // The key box has not opened at any of these moments.
        EXPECT_EQ(d.sim.messageBoxes().size(), 1u);
    }
    // The key box opens within one second of the pictures ending.
    d.sim.advance(1000);
    ASSERT_EQ(d.sim.messageBoxes().size(), 2u);
    EXPECT_EQ(d.lastBox().title, "成功！！");
    EXPECT_EQ(d.caption("nokoritimeyou"), clock) << "a rescued dobon costs no time and stops the clock";
    // A minute on, only the continue button Command3 is up and the clock is still unchanged.
    d.sim.advance(60'000);
    EXPECT_TRUE(d.shows("Command3"));
    EXPECT_FALSE(d.shows("Command1"));
    EXPECT_FALSE(d.shows("Command2"));
    EXPECT_FALSE(d.game().button("Command1").isEnabled());
    EXPECT_EQ(d.caption("nokoritimeyou"), clock);
}

TEST(SugorokuKey, TheClearPicturesComeAfterTheBoxAndTheClockGoesOnFrozen)
{
    SugorokuDriver d;
    d.start();
    // The 60 stops the piece short of the dobon square, and number 0 wins there.
    d.throwAndWalk(roll60);
    // The box is held open for 5 s, so the pictures are timed from its close: 1500 ms after it
    // they appear, and not a millisecond before.
    d.sim.setMessageBoxDelay(5000);
    d.challenge(0);
    // The three captions are taken right after the key box, so both the freeze and the hand-over
    // to mesarea5 can be checked against them.
    const std::string clock = d.caption("nokoritimeyou");
    const std::string minute = d.caption("minute");
    const std::string second = d.caption("second");
    EXPECT_EQ(d.lastBox().text, "リンネ「鍵ゲットしたよ｡ 」");
    EXPECT_EQ(d.lastBox().closedMs - d.lastBox().openedMs, 5000);
    // The counters go; the board, the dice and lasmove stay.
    for (const char* gone : {"Command1", "Command2", "Label1", "Label2", "Label3"})
        EXPECT_FALSE(d.shows(gone)) << gone;
    for (const char* kept : {"Image1", "lasmove", "Line1"})
        EXPECT_TRUE(d.shows(kept)) << kept;
    EXPECT_TRUE(d.shows("dice", 2));
    EXPECT_TRUE(d.shows("masupic", 5));

    d.sim.advance(d.lastBox().closedMs + 1499 - d.sim.now());
    EXPECT_FALSE(d.shows("Command3"));
    d.sim.advance(1);
    for (const char* shown : {"Image2", "Image4", "Command3"})
        EXPECT_TRUE(d.shows(shown)) << shown;
    d.sim.advance(120'000);
    EXPECT_FALSE(d.shows("Command1")) << "the buttons never come back";
    EXPECT_EQ(d.caption("nokoritimeyou"), clock);
    d.setChallengeNumber(77); // Timer1 runs on as long as the screen does

    d.sim.click("manasugo", "Command3");
    // Only mesarea5 is loaded afterwards, so the sugoroku screen is unloaded by the hand-over.
    EXPECT_EQ(d.sim.loadedScreens(), std::vector<std::string>{"mesarea5"});
    rt::Screen& story = d.sim.screen("mesarea5");
    EXPECT_EQ(story.label("nokoritimeyou").caption(), clock);
    EXPECT_EQ(story.label("minute").caption(), minute);
    EXPECT_EQ(story.label("second").caption(), second);
}

// Time-up leaves for gameover from every phase in which the clock runs, message boxes included; once a
// rescue or the key has stopped the clock, nothing ends the screen but its continue button.
TEST(SugorokuTimeUp, InEveryPhase)
{
    // The phases follow the order of play, from the title card to the key won; the last three are
    // the ones in which the clock has been stopped.
    enum class Reach {
        TitleCard,
        Idle,
        Spinning,
        Waiting,
        Moving,
        FailedBox,
        DobonBox,
        BoardLost,
        Rescue,
        KeyBox,
        KeyWon
    };
    struct Case {
        const char* name;
        Reach reach;
        bool runsOut;
    };
    const Case cases[] = {
        {"title card", Reach::TitleCard, true},
        {"idle", Reach::Idle, true},
        {"spinning", Reach::Spinning, true},
        {"waiting", Reach::Waiting, true},
        {"moving", Reach::Moving, true},
        {"失敗 box open", Reach::FailedBox, true},
        {"ドボン box open", Reach::DobonBox, true},
        {"board lost", Reach::BoardLost, true},
        {"rescue", Reach::Rescue, false},
        {"成功 box open", Reach::KeyBox, false},
        {"key won", Reach::KeyWon, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SugorokuDriver d;
        // Starting the screen directly leaves the title card up; every case but TitleCard first
        // waits 2500 ms, when the card goes and the buttons come up.
        d.sim.start("manasugo");
        auto lastSecond = [&] { d.game().label("nokoritimeyou").setCaption("0"); };
        bool boxOpenedWithLastSecond = false;
        // A box held open for 5 s; at its opening the clock is set to its last second.
        d.sim.setMessageBoxDelay(5000);
        // In the three box cases the clock is set to its last second from inside the box callback,
        // so time runs out while the box is held open.
        d.sim.onMessageBox([&](const rt::MessageBoxRecord&) {
            if (c.reach == Reach::FailedBox || c.reach == Reach::DobonBox || c.reach == Reach::KeyBox) {
                lastSecond();
                boxOpenedWithLastSecond = true;
            }
        });
        switch (c.reach) {
        case Reach::TitleCard: lastSecond(); break;
        case Reach::Idle:
            d.sim.advance(2500);
            lastSecond();
            break;
        case Reach::Spinning:
            d.sim.advance(2500);
            d.diceroll(roll5);
            lastSecond();
            break;
        case Reach::Waiting:
            d.sim.advance(2500);
            d.diceroll(roll5);
            d.waitForDice();
            lastSecond();
            break;
        case Reach::Moving:
            d.sim.advance(2500);
            d.diceroll(roll72);
            // 1500 ms of spin, the 1500 ms pause and one 250 ms step put the piece mid-walk.
            d.sim.advance(1500 + 1500 + 250);
            lastSecond();
            break;
        case Reach::FailedBox:
            d.sim.advance(2500);
            d.challenge(255);
            break;
        case Reach::DobonBox:
            d.sim.advance(2500);
            d.diceroll(roll72);
            d.walk();
            break;
        case Reach::BoardLost:
            // With no box delay the failure box closes at once, so the clock is set during the red
            // pause.
            d.sim.setMessageBoxDelay(0);
            d.sim.advance(2500);
            d.challenge(255);
            lastSecond();
            break;
        case Reach::Rescue:
            // With no box delay the ドボン box closes at once, so the clock is set while the rescue
            // plays.
            d.sim.setMessageBoxDelay(0);
            d.sim.advance(2500);
            d.diceroll(roll2, allPremium);
            d.scriptDobon(0);
            d.walk();
            lastSecond();
            break;
        case Reach::KeyBox:
            d.sim.advance(2500);
            d.challenge(0);
            break;
        case Reach::KeyWon:
            d.sim.setMessageBoxDelay(0);
            d.sim.advance(2500);
            d.challenge(0);
            // 1500 ms after the key box the key pictures and the continue button are up.
            d.sim.advance(1500);
            lastSecond();
            break;
        }
        // Ten seconds is well past the last second in every case, including the 5 s a held box
        // stays open.
        d.sim.advance(10'000);
        if (c.runsOut) {
            EXPECT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"gameover"});
            EXPECT_FALSE(d.sim.isLoaded("manasugo"));
        } else {
            EXPECT_EQ(d.sim.visibleScreens(), std::vector<std::string>{"manasugo"});
        }
        // In the box cases no second box opens after the held one, whether the screen ends in
        // gameover or stays.
        if (boxOpenedWithLastSecond) {
            EXPECT_EQ(d.sim.messageBoxes().size(), 1u);
        }
    }
}

} // namespace
