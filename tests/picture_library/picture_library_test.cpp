/*
 * Tests the hidden sozai picture library through ninepazzle. It stays unloaded until the first
 * picture copy, loads without a window, and gives back its designed pictures after an unload and
 * reload. Copying an empty slot clears the target. Closing the game window while the library is
 * loaded ends the program. The slots hold the named pictures at their stated sizes, and the labels
 * hold the stored colours. The library() helper loads sozai as a side effect, so any test calling
 * it makes the library loaded.
 */
#include "support/shortest_solve.h"

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int titleCardMs = 2500;

std::string pictureName(const rt::Image& image)
{
    // Mapping an empty slot to "(none)" lets name comparisons report an empty slot instead of
    // dereferencing nothing.
    return image.picture() ? image.picture()->name : "(none)";
}

// The library's users: ninepazzle stands for every game screen here.
class PictureLibrary : public ::testing::Test {
protected:
    void SetUp() override { sim.start("ninepazzle"); }
    // loadScreen returns the screen and loads it first when it is not loaded yet; the test at the
    // end of this file relies on that.
    rt::Screen& library() { return sim.manager().loadScreen("sozai"); }

    rt::Simulation sim{rinne::gameScreens()};
};

TEST_F(PictureLibrary, FirstPictureCopyLoadsItWithoutShowingAWindow)
{
    sim.advance(titleCardMs);
    for (int cell : testing_support::shortestSolve())
        sim.click("ninepazzle", "puzmove", cell);
    // The solving clicks alone do not touch the library; the first copy comes with the delayed
    // ninth tile.
    EXPECT_FALSE(sim.isLoaded("sozai"));

    sim.advance(300); // the ninth tile is copied from the library
    EXPECT_TRUE(sim.isLoaded("sozai"));
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"ninepazzle"});
}

TEST_F(PictureLibrary, ReloadBringsBackTheDesignPictureOfAChangedSlot)
{
    library().image("slotmark", 4).copyPicture(library().image("uwa"));
    ASSERT_EQ(pictureName(library().image("slotmark", 4)), "sozai_uwa");

    // Unloading discards the changed slot, so the next library() call reloads sozai from its
    // design.
    sim.manager().unloadScreen("sozai");
    EXPECT_EQ(pictureName(library().image("slotmark", 4)), "sozai_slotmark_4");
}

TEST_F(PictureLibrary, CopyingAnEmptySlotClearsTheTarget)
{
    struct Case {
        const char* slot;
        int index;
    };
    // Both slots are empty in the library, one single and one indexed.
    for (const Case c : {Case{"noimg", rt::notAnArray}, Case{"keypanel", 0}}) {
        SCOPED_TRACE(c.slot);
        rt::Image& cell = sim.screen("ninepazzle").image("puzmove", 0);
        // A real picture is set first so that clearing it can be seen.
        cell.setPicture(rt::picture("sozai_puznum_7"));
        cell.copyPicture(library().image(c.slot, c.index));
        EXPECT_EQ(cell.picture(), nullptr);
    }
}

TEST_F(PictureLibrary, ClosingTheGameWindowWhileItIsLoadedEndsTheProgram)
{
    library();
    ASSERT_TRUE(sim.isLoaded("sozai"));

    // The hidden library is still loaded, yet closing the only visible window ends the program and
    // unloads every screen.
    sim.close("ninepazzle");
    EXPECT_TRUE(sim.hasEnded());
    EXPECT_TRUE(sim.loadedScreens().empty());
    EXPECT_EQ(sim.openWindowCount(), 0);
}

// The library's slots as the games expect them: a picture of the stated size in every slot but the
// two empty ones, and the colours the games tint their windows with.
TEST_F(PictureLibrary, SlotsHoldPicturesOfTheirStatedSizes)
{
    struct Family {
        const char* name;
        // A first and last index of -1 makes the inner loop run once, for the unindexed image.
        int firstIndex, lastIndex; // notAnArray for a single image
        int widthPx, heightPx;
    };
    const Family families[] = {
        {"puznum", 0, 8, 70, 70},     {"hanmark", 0, 1, 500, 185},   {"slotmark", 0, 6, 100, 100},
        {"uwa", -1, -1, 100, 100},    {"Image1", -1, -1, 40, 40},    {"keypanel", 1, 2, 40, 40},
        {"parpane", 0, 10, 80, 80},   {"dicemark", 0, 20, 160, 160}, {"tekiimage", 0, 1, 40, 40},
        {"rinneimg", -1, -1, 36, 57}, {"purapane", 0, 8, 50, 50},    {"redimg", -1, -1, 50, 50},
        {"typera", 0, 11, 300, 400},  {"minimark", 0, 2, 200, 100},
    };
    for (const Family& family : families) {
        for (int index = family.firstIndex; index <= family.lastIndex; ++index) {
            const rt::Image& slot = library().image(family.name, index);
            SCOPED_TRACE(slot.displayName());
            // For example, puznum index 3 expects sozai_puznum_3, and uwa at -1 expects sozai_uwa,
            // given that -1 is notAnArray.
            std::string expected = std::string("sozai_") + family.name;
            if (index != rt::notAnArray)
                expected.append("_").append(std::to_string(index));
            EXPECT_EQ(pictureName(slot), expected);
            EXPECT_EQ(slot.width(), rt::px(family.widthPx));
            EXPECT_EQ(slot.height(), rt::px(family.heightPx));
        }
    }
    // keypanel 0 and noimg are the two empty slots, so the table starts keypanel at 1 and leaves
    // noimg out.
    EXPECT_EQ(library().image("keypanel", 0).picture(), nullptr);
    EXPECT_EQ(library().image("noimg").picture(), nullptr);
}

TEST_F(PictureLibrary, ColourStores)
{
    struct Case {
        const char* label;
        int index;
        rt::Rgb colour;
    };
    const Case cases[] = {
        {"hailabel", 0, {255, 224, 192}},
        {"hailabel", 1, {192, 255, 255}},
        {"hailabel", 2, {255, 0, 0}},
        {"kokakulabel", rt::notAnArray, {255, 192, 192}},
        {"Label1", rt::notAnArray, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        const rt::Label& label = library().label(c.label, c.index);
        SCOPED_TRACE(label.displayName());
        // The labels must be opaque, so their back colours are what the games read and show.
        EXPECT_TRUE(label.isOpaque());
        EXPECT_EQ(label.backColor(), rt::Colour(c.colour));
    }
    // The colour a tinted window takes back is the platform default.
    EXPECT_EQ(library().backColor(), rt::Colour());
    EXPECT_EQ(library().window().caption, "Form1");
    EXPECT_FALSE(sim.isVisible("sozai"));
}

} // namespace
