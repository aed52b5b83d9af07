// The hosts get ready ahead the pictures of the screens that can open next (their entries' exits, which
// tests/flow holds to every hand-over), and lets go of the rest.

#include "runtime/pictures_ahead.h"
#include "app/screen_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Only a game's own pictures are decoded ahead for it; a story screen's ending comes seconds later.
TEST(PicturesAhead, AGameOpensWithItsOwnPicturesAndAStoryScreenWithNone)
{
    const auto names = [](const std::vector<rt::Picture>& pictures) {
        std::set<std::string> named;
        for (rt::Picture picture : pictures)
            named.insert(picture->name);
        return named;
    };
    const auto atOpening = [](std::string_view screen) {
        for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
            if (entry.name == screen)
                return rt::picturesAtOpening(entry);
        }
        ADD_FAILURE() << "no screen " << screen;
        return std::vector<rt::Picture>{};
    };
    EXPECT_TRUE(names(atOpening("ninepazzle")).count("ninepazzle_Image3"));
    EXPECT_TRUE(names(atOpening("bossbuttle")).count("bossbuttle_Image4"));
    EXPECT_TRUE(atOpening("gameover").empty());
    EXPECT_TRUE(atOpening("mesareaepi3").empty());
}

} // namespace
