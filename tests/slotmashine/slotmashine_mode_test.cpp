// The slot machine beyond one spin: the high-probability mode, the assist's red 5, the clear and its
// hand-over, and the clock running out or the window closing in the middle of things.

#include "support/slot_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace testing_support;

// The window colour in high mode, which must also match the back colour of the library's
// kokakulabel.
const rt::Colour pink = rt::Rgb{255, 192, 192};

// Checks the three high-mode controls, the count of games left and the pink window together,
// because the mode shows and hides them as one.
void expectHighModeShowing(SlotMachineDriver& game, const std::string& gamesLeft)
{
    EXPECT_TRUE(game.shows("Image1"));
    EXPECT_TRUE(game.shows("klast"));
    EXPECT_TRUE(game.shows("Label5"));
    EXPECT_EQ(game.slot().label("klast").caption(), gamesLeft);
    EXPECT_EQ(game.slot().backColor(), pink);
    EXPECT_EQ(game.slot().backColor(), game.library().label("kokakulabel").backColor());
}

TEST(SlotMachineHighMode, CountsThreeSpinsDownAndStartsAgainOnFiveFiveFive)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    game.enterHighMode();
    expectHighModeShowing(game, "3");

    game.spin(missingHighSpin());
    EXPECT_EQ(game.reels(), (std::vector<int>{1, 2, 3}));
    expectHighModeShowing(game, "2");

    // In high mode the spin draw is still made and then ignored, so the script must hold it before
    // the high draw. High draw 1 gives a black 5-5-5.
    game.spin({{30000, spinRange}, {1, highRange}});
    EXPECT_EQ(game.reels(), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(game.slot().label("klast").caption(), "2") << "a triple uses up no game";
    // The restart of the mode waits the same 700 ms as its first start, and only then does the
    // count return to 3.
    game.sim.advance(700);
    expectHighModeShowing(game, "3");

    for (const char* left : {"2", "1"}) {
        game.spin(missingHighSpin());
        expectHighModeShowing(game, left);
    }
    // A miss with one game left ends the mode: the controls hide and the window takes back the
    // library's default colour.
    game.spin(missingHighSpin());
    EXPECT_FALSE(game.shows("Image1"));
    EXPECT_FALSE(game.shows("klast"));
    EXPECT_FALSE(game.shows("Label5"));
    EXPECT_EQ(game.slot().backColor(), game.library().backColor());
    EXPECT_EQ(game.slot().backColor(), rt::Colour{}) << "the standard window colour again";

    // Back in normal mode the next START makes the normal draw again.
    game.spin({{30000, spinRange}, {65, targetRange}, {30, teaseRange}});
    EXPECT_EQ(game.reels(), (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(game.shows("Command1"));
}

// A count is one phrase in the language's word order and plural: the number in its large label, the
// words after it beside it.
TEST(SlotMachineHighMode, InEnglishTheSpinsLeftReadAsOnePhraseInItsPlural)
{
    const rt::Language* english = rt::findLanguage("en");
    ASSERT_NE(english, nullptr);
    SlotMachineDriver game(*english);
    game.waitForTitleCard();
    game.enterHighMode();
    const struct {
        const char* number;
        const char* words;
    } shown[] = {{"3", "spins left"}, {"2", "spins left"}, {"1", "spin left"}};
    // Each row is checked before its spin, so the third spin, which ends the mode, is never read.
    for (const auto& [number, words] : shown) {
        EXPECT_EQ(game.slot().label("klast").caption(), number);
        EXPECT_EQ(game.slot().label("Label5").caption(), words) << "with " << number << " left";
        EXPECT_TRUE(game.shows("Label5"));
        game.spin(missingHighSpin());
    }
}

TEST(SlotMachineHighMode, SpinsRunControlledEvenWhenTheModeBeganOnAFreeSpin)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    // 10000 falls in the free band, so the reels stop wherever they are pressed, and the 4-4-4
    // that results still opens the mode.
    game.pressStart({{10000, spinRange}}); // free
    for (int k = 0; k < 3; ++k)
        game.stopOn(k, 4);
    game.sim.advance(700);
    expectHighModeShowing(game, "3");

    // The high draw puts 3-3-3 on the reels whatever they show at each press.
    game.pressStart({{10000, spinRange}, {2, highRange}});
    for (int k = 0; k < 3; ++k)
        game.stopOn(k, 6);
    EXPECT_EQ(game.reels(), (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(game.shows("Command1"));
}

TEST(SlotMachineHighMode, TheAssistCanComeInTheMode)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    game.enterHighMode();
    // Counting starts after the boxes already shown, so titlesSince sees only this spin's boxes.
    const std::size_t before = game.sim.messageBoxes().size();
    game.spin({{30000, spinRange}, {0, highRange}});
    EXPECT_EQ(game.titlesSince(before), (std::vector<std::string>{"お助けキャラ？", "ゲームクリア"}));
    EXPECT_EQ(game.sim.messageBoxes().back().text, "「私の実力はこんなもんよ。ｂｙサエ」");
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(game.showsRedFive(k));
}

TEST(SlotMachineAssist, EveryFiveTurnsRedFromTheNextTickUntilTheLibraryIsUnloaded)
{
    SlotMachineDriver game;
    game.waitForTitleCard();
    // Each box stays open for 1000 ms of simulated time. The callback runs as the assist box
    // appears, before the middle reel has changed its picture.
    game.sim.setMessageBoxDelay(1000);
    game.sim.onMessageBox([&](const rt::MessageBoxRecord& box) {
        if (box.title == "お助けキャラ？") {
            EXPECT_FALSE(game.showsRedFive(1)) << "the picture changes once the box is closed";
        }
    });
    game.pressStart({{3, spinRange}});
    // As soon as START is pressed, the library's slotmark image at index 4 carries the uwa
    // picture.
    EXPECT_EQ(game.library().image("slotmark", 4).picture(), game.library().image("uwa").picture());

    // Each reel shows a red 5 as soon as it turns onto 5, stopped or not.
    for (int k = 0; k < 3; ++k) {
        // Steps 1 ms at a time until the reel turns onto 5, and gives up after 400 ms.
        for (int waitedMs = 0; game.shown(k) != 5; ++waitedMs) {
            ASSERT_LT(waitedMs, 400);
            game.sim.advance(1);
        }
        EXPECT_TRUE(game.showsRedFive(k)) << "reel " << k;
    }
    // Later boxes close at once, so the three presses can run straight through to the clear.
    game.sim.setMessageBoxDelay(0);
    for (int k = 0; k < 3; ++k)
        game.pressStop();
    ASSERT_TRUE(game.shows("Command1"));
    game.sim.click("slotmashine", "Command1");
    EXPECT_FALSE(game.sim.isLoaded("sozai"));

    // The next user of the library finds the design picture again.
    rt::Screen& library = game.sim.manager().loadScreen("sozai");
    EXPECT_NE(library.image("slotmark", 4).picture(), library.image("uwa").picture());
}

TEST(SlotMachineClear, CarriesTheStoppedClockIntoTheNextStoryScreen)
{
    SlotMachineDriver game;
    game.slot().label("nokoritimeyou").setCaption("1200"); // as the story screen before writes it
    game.waitForTitleCard();
    game.sim.advance(4500);
    // Clock ticks at 1 s through 8 s take 1200 down to 1192. The clear at 8.2 s stops the clock,
    // so the next 10 s change nothing, and 1192 reads 19 minutes 52 seconds.
    game.spin({{30000, spinRange}, {66, targetRange}, {30, teaseRange}}); // stops at 7.4, 7.8 and 8.2 s
    game.sim.advance(10000);
    EXPECT_EQ(game.slot().label("nokoritimeyou").caption(), "1192");
    EXPECT_EQ(game.slot().label("minute").caption(), "19");
    EXPECT_EQ(game.slot().label("second").caption(), "52");

    // Command1 unloads both the slot screen and its library, and it hands over all three clock
    // values.
    game.sim.click("slotmashine", "Command1");
    EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"mesarea4"});
    EXPECT_FALSE(game.sim.isLoaded("slotmashine"));
    EXPECT_FALSE(game.sim.isLoaded("sozai"));
    rt::Screen& next = game.sim.screen("mesarea4");
    EXPECT_EQ(next.label("nokoritimeyou").caption(), "1192");
    EXPECT_EQ(next.label("minute").caption(), "19");
    EXPECT_EQ(next.label("second").caption(), "52");
}

TEST(SlotMachineClock, TimeRunsOutWhileTheAssistMessageIsOpen)
{
    SlotMachineDriver game;
    game.slot().label("nokoritimeyou").setCaption("3");
    game.waitForTitleCard(); // the clock reads 1 now
    // Starting from 3, the clock reads 1 when the title card lifts, so the next tick runs out
    // while the 5000 ms assist box is still open.
    game.sim.setMessageBoxDelay(5000);
    game.pressStart({{0, spinRange}});
    // Only the assist box has been recorded, because the game ends before any clear box can follow
    // it.
    ASSERT_EQ(game.sim.messageBoxes().size(), 1u);
    EXPECT_EQ(game.sim.messageBoxes()[0].title, "お助けキャラ？");
    EXPECT_EQ(game.sim.visibleScreens(), std::vector<std::string>{"gameover"});
    EXPECT_EQ(game.sim.loadedScreens(), std::vector<std::string>{"gameover"});
    game.sim.advance(5000);
    game.sim.close("gameover");
    EXPECT_TRUE(game.sim.hasEnded());
}

TEST(SlotMachineClock, TimeRunsOutInTheMiddleOfASlide)
{
    SlotMachineDriver game;
    game.slot().label("nokoritimeyou").setCaption("3");
    game.waitForTitleCard();
    // Tease draw 10 arms a slide for the 7s. The 1600 ms spent in the slide's wait and steps
    // covers the final tick.
    game.pressStart({{30000, spinRange}, {66, targetRange}, {10, teaseRange}});
    game.pressStop();
    game.pressStop();
    game.sim.advance(1600);
    EXPECT_EQ(game.sim.loadedScreens(), std::vector<std::string>{"gameover"});
}

TEST(SlotMachineScreen, ClosingTheWindowEndsTheProgram)
{
    // Closing the window must end the program both while the title card is showing and while the
    // reels are turning with the library loaded.
    for (const bool spinning : {false, true}) {
        SCOPED_TRACE(spinning ? "reels turning" : "title card");
        SlotMachineDriver game;
        if (spinning) {
            game.waitForTitleCard();
            game.pressStart(missingSpin());
        }
        ASSERT_TRUE(game.sim.isLoaded("sozai"));
        game.sim.close("slotmashine");
        EXPECT_TRUE(game.sim.hasEnded());
    }
}

} // namespace
