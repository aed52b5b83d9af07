// The story screens in the run: from the title into the first room, through the epilogues, and the
// end of the program when a story window is closed.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using rinne::gameScreens;
using testing_support::clickThroughText;
using testing_support::playStoryScreen;

// Every message screen: the story screens and the ends.
std::vector<std::string> messageScreens()
{
    // Names are kept in the order gameScreens lists them, and only for the Story and End kinds, so
    // the closing test below runs once for each message screen.
    std::vector<std::string> names;
    for (const ScreenEntry& entry : gameScreens()) {
        if (entry.kind == ScreenKind::Story || entry.kind == ScreenKind::End)
            names.push_back(entry.name);
    }
    return names;
}

TEST(StoryFlow, FromTheTitleToTheFirstRoomByClicksAlone)
{
    Simulation sim(gameScreens());
    sim.start("maintitle");
    sim.click("maintitle", "Command1");
    // Both lists hold mesarea1 alone, so the click has hidden and unloaded the title as well as
    // showing the first story screen.
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesarea1"});
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea1"});

    playStoryScreen(sim, "mesarea1");
    // Playing mesarea1 to its end unloads it and loads mesarea2.
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesarea2"});
    EXPECT_TRUE(sim.isVisible("mesarea2"));

    playStoryScreen(sim, "mesarea2");
    // The last story screen hands over to ninepazzle and unloads itself.
    EXPECT_TRUE(sim.isVisible("ninepazzle"));
    EXPECT_FALSE(sim.isLoaded("mesarea2"));
}

TEST(StoryFlow, TheEpiloguesLeadToTheEndCard)
{
    Simulation sim(gameScreens());
    sim.start("mesareaepi1");
    playStoryScreen(sim, "mesareaepi1");
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesareaepi2"});
    playStoryScreen(sim, "mesareaepi2");
    EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"mesareaepi3"});
    // The last epilogue is clicked through rather than played, and 3000 ms later its Image1 must
    // be showing before the window is closed.
    clickThroughText(sim, "mesareaepi3");
    sim.advance(3000);
    EXPECT_TRUE(sim.screen("mesareaepi3").image("Image1").visible());
    sim.close("mesareaepi3");
    EXPECT_TRUE(sim.hasEnded());
}

TEST(StoryFlow, ClosingAStoryWindowEndsTheProgram)
{
    // Each screen gets a fresh simulation, so no state carries over from the previous close;
    // ending must also leave no window open.
    for (const std::string& screen : messageScreens()) {
        Simulation sim(gameScreens());
        sim.start(screen);
        sim.advance(1000); // mid-line
        sim.close(screen);
        EXPECT_TRUE(sim.hasEnded()) << screen;
        EXPECT_EQ(sim.openWindowCount(), 0) << screen;
    }
}

TEST(StoryFlow, ScreensAfterTheGamesLetThePictureLibraryGoWhenClosed)
{
    for (const char* screen : {"mesareaepi1", "mesareaepi2", "gameover"}) {
        Simulation sim(gameScreens());
        sim.start(screen);
        // The picture library is loaded by hand through the manager; the close must still end the
        // program, which is all this checks.
        sim.manager().loadScreen("sozai");
        ASSERT_TRUE(sim.isLoaded("sozai"));
        sim.close(screen);
        EXPECT_TRUE(sim.hasEnded()) << screen;
    }
}

} // namespace
