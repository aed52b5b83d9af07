// The three screens that end on a full-window picture instead of a final button: the end card with
// its hint box, and the two game-over screens.

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

namespace {
using namespace rt;
using rinne::gameScreens;
using testing_support::clickThroughText;
using testing_support::pageCaptions;

// The exact title-screen hint the end card's message box must carry, compared whole in
// TheHintBoxFollowsTheEndCardOnce.
const char* const hint = "タイトル画面で、タイトルの文字を10回～20回程度連打すると続きからが遊べるようになります";

// Looks up Image1 by name on each call, so it reports the picture's visibility as it stands after
// the latest advance or click.
bool pictureShown(Simulation& sim, std::string_view screen)
{
    return sim.screen(screen).image("Image1").visible();
}

TEST(PictureEnding, ThePictureComesAfterTheLastLineAndCoversTheText)
{
    struct Case {
        const char* screen;
        const char* timer;
        int delayMs;
        const char* picture;
    };
    // Each screen has its own picture timer and delay; gameover2's timer is named imgvisi, not
    // imagevisi, and it shows the same picture as gameover.
    const std::vector<Case> cases = {
        {"mesareaepi3", "imagevisi", 2000, "mesareaepi3_Image1"},
        {"gameover", "imagevisi", 1000, "gameover_Image1"},
        {"gameover2", "imgvisi", 1000, "gameover_Image1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Simulation sim(gameScreens());
        sim.start(c.screen);
        const Image& image = sim.screen(c.screen).image("Image1");
        ASSERT_NE(image.picture(), nullptr);
        EXPECT_EQ(image.picture()->name, c.picture);
        EXPECT_EQ(image.rect().left, 0);
        EXPECT_EQ(image.rect().top, 0);
        EXPECT_EQ(image.rect().width, px(640));
        EXPECT_EQ(image.rect().height, px(480));
        // The picture timer is off when the screen opens, so the picture cannot show before the
        // text runs out.
        EXPECT_FALSE(sim.screen(c.screen).timer(c.timer).isEnabled());

        clickThroughText(sim, c.screen);
        EXPECT_FALSE(pictureShown(sim, c.screen));
        // The picture shows exactly delayMs after the last line: for mesareaepi3 it is still
        // hidden at 1999 ms and shown at 2000 ms.
        sim.advance(c.delayMs - 1);
        EXPECT_FALSE(pictureShown(sim, c.screen));
        sim.advance(1);
        EXPECT_TRUE(pictureShown(sim, c.screen));
        EXPECT_FALSE(sim.screen(c.screen).timer(c.timer).isEnabled()) << "the picture is up: nothing left to tick for";
        EXPECT_FALSE(sim.screen(c.screen).button("Command2").visible());
        // In front of the line labels: a click on the text reaches the picture.
        const Control* hit = sim.screen(c.screen).controlAt(px(300), px(100));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), "Image1");
    }
}

TEST(PictureEnding, ClicksAfterTheLastLineChangeNothing)
{
    for (const char* screen : {"mesareaepi3", "gameover", "gameover2"}) {
        SCOPED_TRACE(screen);
        Simulation sim(gameScreens());
        sim.start(screen);
        clickThroughText(sim, screen);
        const std::vector<std::string> lastPage = pageCaptions(sim, screen);
        // Three rounds of 700 ms reach 2100 ms, which is past the longest delay of 2000 ms.
        for (int i = 0; i < 3; ++i) {
            sim.doubleClickAt(screen, 4, 440);
            sim.doubleClick(screen, "meslabel1", 0);
            sim.advance(700); // before, while and after the picture appears
        }
        EXPECT_EQ(pageCaptions(sim, screen), lastPage);
        EXPECT_TRUE(pictureShown(sim, screen));
        EXPECT_FALSE(sim.screen(screen).button("Command2").visible());
        EXPECT_FALSE(sim.screen(screen).timer("messagewaittimer").isEnabled());
        EXPECT_FALSE(sim.screen(screen).timer("messagedisp").isEnabled());
    }
}

TEST(PictureEnding, TheHintBoxFollowsTheEndCardOnce)
{
    // openMs is how long the simulated box stays open. Running 0, 1 s and 60 s shows that the box
    // opens at the same time whatever its open time.
    for (const std::int64_t openMs : {0, 1000, 60'000}) {
        SCOPED_TRACE(openMs);
        Simulation sim(gameScreens());
        sim.setMessageBoxDelay(openMs);
        sim.start("mesareaepi3");
        clickThroughText(sim, "mesareaepi3");
        const std::int64_t lastLineMs = sim.now();
        // At 2999 ms the picture is already up, since it shows at 2000 ms, but the box waits until
        // 3000 ms after the last line.
        sim.advance(2999);
        EXPECT_TRUE(pictureShown(sim, "mesareaepi3"));
        EXPECT_TRUE(sim.messageBoxes().empty());
        sim.advance(1);
        ASSERT_EQ(sim.messageBoxes().size(), 1u);
        const MessageBoxRecord& box = sim.messageBoxes().front();
        EXPECT_EQ(box.title, "ヒント");
        EXPECT_EQ(box.text, hint);
        EXPECT_EQ(box.openedMs, lastLineMs + 3000);
        EXPECT_EQ(box.closedMs, box.openedMs + openMs);

        // Two more minutes still leave a single box and a visible end card, so the hint is raised
        // once and the screen never moves on.
        sim.advance(120'000);
        EXPECT_EQ(sim.messageBoxes().size(), 1u);
        EXPECT_FALSE(sim.screen("mesareaepi3").button("Command2").visible());
        EXPECT_TRUE(sim.isVisible("mesareaepi3"));
    }
}

} // namespace
