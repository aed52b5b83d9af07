// The title screen's hidden way into the area select, and the area select itself.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/layout_check.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;

// Each test gets a fresh simulation with the title already started; the member is initialised
// before the constructor body runs, so `sim` exists when `start` is called.
class TitleScreen : public ::testing::Test {
protected:
    TitleScreen() { sim.start("maintitle"); }
    // The continue button is Command2, which the layout check below expects to start hidden.
    bool continueShown() { return sim.screen("maintitle").button("Command2").visible(); }
    // Only clicks on Label1 count toward the reveal.
    void clickTitle(int times)
    {
        for (int i = 0; i < times; ++i)
            sim.click("maintitle", "Label1");
    }
    Simulation sim{rinne::gameScreens()};
};

TEST_F(TitleScreen, OpensAsDesigned)
{
    Screen& title = sim.screen("maintitle");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"maintitle"});
    testing_support::expectWindow(title, "メインタイトル", 593, 477, Border::Fixed);
    EXPECT_EQ(title.backColor(), (Rgb{255, 192, 255}));
    testing_support::expectLayout(title, {
                                             {"Label1", notAnArray, 72, 72, 489, 49, {}, true, 27.75},
                                             {"Label2", notAnArray, 160, 136, 409, 49, {}, true, 18},
                                             {"Command1", notAnArray, 232, 280, 129, 41, "はじめから", true},
                                             {"Command2", notAnArray, 232, 336, 129, 41, "続きから", false},
                                         });
    EXPECT_FALSE(title.label("Label1").caption().empty());
    EXPECT_FALSE(title.label("Label2").caption().empty());
}

// Nine clicks leave continue hidden, the tenth reveals it, and five more leave it shown, so going
// past ten does not hide it again.
TEST_F(TitleScreen, TheTenthClickOnTheTitleRevealsContinue)
{
    clickTitle(9);
    EXPECT_FALSE(continueShown());
    clickTitle(1);
    EXPECT_TRUE(continueShown());
    EXPECT_EQ(sim.screen("maintitle").button("Command2").caption(), "続きから");
    clickTitle(5);
    EXPECT_TRUE(continueShown());
}

TEST_F(TitleScreen, OnlyClicksOnTheTitleCountAndADoubleClickCountsOnce)
{
    // Clicks on Label2 and on a bare point of the form must add nothing to the count.
    for (int i = 0; i < 5; ++i) {
        sim.click("maintitle", "Label2");
        sim.clickAt("maintitle", 20, 400);
    }
    // If each double-click counts once, these make 4, the next five make 9 (still hidden), and the
    // sixth makes 10 (shown); counting both clicks would reveal it early.
    for (int i = 0; i < 4; ++i)
        sim.doubleClick("maintitle", "Label1");
    clickTitle(5);
    EXPECT_FALSE(continueShown());
    clickTitle(1);
    EXPECT_TRUE(continueShown());
}

TEST_F(TitleScreen, ComingBackFromTheAreaSelectNeedsTheTenClicksAgain)
{
    // Continue opens the warp zone and unloads the title, so the title that comes back is newly
    // loaded with its count back at zero.
    clickTitle(10);
    sim.click("maintitle", "Command2");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"warpzone"});
    EXPECT_FALSE(sim.isLoaded("maintitle"));
    sim.click("warpzone", "Command2");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"maintitle"});
    EXPECT_FALSE(continueShown());
    clickTitle(9);
    EXPECT_FALSE(continueShown());
    clickTitle(1);
    EXPECT_TRUE(continueShown());
}

TEST_F(TitleScreen, ClosingTheTitleOrTheAreaSelectEndsTheProgram)
{
    sim.close("maintitle");
    EXPECT_TRUE(sim.hasEnded());

    // This needs a second simulation, because the first one has already ended.
    Simulation warp(rinne::gameScreens());
    warp.start("warpzone");
    warp.close("warpzone");
    EXPECT_TRUE(warp.hasEnded());
}

TEST(AreaSelect, SixteenButtonsInFourRowsEachEnteringItsScreen)
{
    struct Warp {
        const char* button;
        const char* caption;
        int xPx, yPx;
        const char* target;
    };
    // The buttons sit on a grid of four columns, at x 48, 160, 272 and 384 (112 apart), and four
    // rows, at y 96, 152, 208 and 264 (56 apart), numbered left to right and then top to bottom.
    const Warp warps[] = {
        {"warpbutton1", "メッセージパート１", 48, 96, "mesarea1"},
        {"warpbutton2", "メッセージパート２", 160, 96, "mesarea2"},
        {"warpbutton3", "９パズル", 272, 96, "ninepazzle"},
        {"warpbutton4", "メッセージパート３", 384, 96, "mesarea3"},
        {"warpbutton5", "スロットマシーン", 48, 152, "slotmashine"},
        {"warpbutton6", "メッセージパート４", 160, 152, "mesarea4"},
        {"warpbutton7", "鍵を見つけよ", 272, 152, "keysearch2"},
        {"warpbutton8", "スゴロク", 384, 152, "manasugo"},
        {"warpbutton9", "メッセージパート５", 48, 208, "mesarea5"},
        {"warpbutton10", "ネコ当て", 160, 208, "movemove"},
        {"warpbutton11", "メッセージパート６", 272, 208, "mesarea6"},
        {"warpbutton12", "足し算で進め", 384, 208, "purasufight"},
        {"warpbutton13", "メッセージパート７", 48, 264, "mesarea7"},
        {"warpbutton14", "ボス", 160, 264, "bossbuttle"},
        {"warpbutton15", "エピローグ１", 272, 264, "mesareaepi1"},
        {"warpbutton16", "エピローグ２", 384, 264, "mesareaepi2"},
    };
    for (const Warp& w : warps) {
        SCOPED_TRACE(w.button);
        // Each button gets its own simulation, since a click unloads the warp zone and leaves
        // nothing more to click.
        Simulation sim(rinne::gameScreens());
        sim.start("warpzone");
        const CommandButton& button = sim.screen("warpzone").button(w.button);
        EXPECT_EQ(button.caption(), w.caption);
        EXPECT_EQ(button.rect().left, px(w.xPx));
        EXPECT_EQ(button.rect().top, px(w.yPx));
        EXPECT_EQ(button.rect().width, px(105));
        EXPECT_EQ(button.rect().height, px(49));
        EXPECT_TRUE(button.visible());
        sim.click("warpzone", w.button);
        // The target must be the only visible screen, and the warp zone must be gone from the
        // loaded list.
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{w.target});
        EXPECT_FALSE(sim.isLoaded("warpzone"));
    }
}

TEST(AreaSelect, BackReturnsToTheTitle)
{
    Simulation sim(rinne::gameScreens());
    sim.start("warpzone");
    testing_support::expectWindow(sim.screen("warpzone"), "ワープゾーン", 537, 402, Border::Fixed);
    const CommandButton& back = sim.screen("warpzone").button("Command2");
    EXPECT_EQ(back.caption(), "戻る");
    EXPECT_EQ(back.rect().left, px(456));
    EXPECT_EQ(back.rect().top, px(360));
    EXPECT_EQ(back.rect().width, px(73));
    EXPECT_EQ(back.rect().height, px(41));
    sim.click("warpzone", "Command2");
    // Comparing loaded screens rather than visible ones also checks that the warp zone was
    // unloaded and nothing else stayed behind.
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"maintitle"});
}

} // namespace
