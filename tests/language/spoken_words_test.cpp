// The words a screen reader says of the game's pictures and clock, in each language the game is built
// in: the same names in Japanese and English, the numbers filled in where the translation puts them.

#include "app/screen_list.h"
#include "runtime/language.h"
#include "runtime/sim/simulation.h"
#include "runtime/spoken.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using namespace rt;

TEST(SpokenWords, PicturesAndTheClockAreNamedInEachLanguage)
{
    struct Case {
        const char* language;
        const char* screen;
        const char* control;
        int index;
        const char* name;
    };
    // On each screen once its title card has gone: the puzzle's start, a box of the first deal, the
    // cats' places once shown and the spot that slows their shuffle; the bridge's first square below.
    const Case cases[] = {
        {"ja", "ninepazzle", "puzmove", 0, "タイル8"},
        {"en", "ninepazzle", "puzmove", 0, "Tile 8"},
        {"ja", "ninepazzle", "puzmove", 8, "空きマス"},
        {"en", "ninepazzle", "puzmove", 8, "Empty place"},
        {"ja", "keysearch2", "keyinbox", 11, "箱12、閉じている"},
        {"en", "keysearch2", "keyinbox", 11, "Box 12, closed"},
        {"ja", "movemove", "idou", 1, "2番目のネコ"},
        {"en", "movemove", "idou", 1, "Cat 2"},
        {"ja", "movemove", "Image3", notAnArray, "ゆっくりにする"},
        {"en", "movemove", "Image3", notAnArray, "Slow down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.screen);
        Simulation sim(rinne::gameScreens());
        const Language* language = findLanguage(c.language);
        ASSERT_NE(language, nullptr);
        sim.manager().setLanguage(*language);
        sim.start(c.screen);
        const Control& control = *sim.screen(c.screen).find(c.control, c.index);
        sim.advance(3000);
        for (int wait = 0; wait < 300 && !control.visible(); ++wait)
            sim.advance(100); // the cats' places show once a turn's shuffle is over
        EXPECT_EQ(spokenOf(control).name, c.name);
    }
    for (const char* code : {"ja", "en"}) {
        Simulation sim(rinne::gameScreens());
        sim.manager().setLanguage(*findLanguage(code));
        sim.start("purasufight");
        const std::string name = spokenOf(sim.screen("purasufight").image("masuimg", 0)).name;
        const std::string digit =
            std::string(code) == "ja" ? name.substr(name.rfind("数字") + 6) : name.substr(name.rfind(' ') + 1);
        EXPECT_EQ(name, std::string(code) == "ja" ? "マス1、数字" + digit : "Square 1, " + digit);
        EXPECT_TRUE(digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') << name;
        Simulation story(rinne::gameScreens());
        story.manager().setLanguage(*findLanguage(code));
        story.start("mesarea4");
        story.press("mesarea4", Key::ReadClock);
        ASSERT_EQ(story.announcements().size(), 1u);
        const std::string reading =
            std::string("mesarea4: ") + (std::string(code) == "ja" ? "残り時間 " : "Time left: ");
        EXPECT_EQ(story.announcements()[0].rfind(reading, 0), 0u) << story.announcements()[0];
    }
}

} // namespace

namespace {

TEST(SpokenWords, ABoxSaysWhatItShowsOnceOpened)
{
    Simulation sim(rinne::gameScreens());
    sim.start("keysearch2");
    sim.advance(3000);
    const Control& box = sim.screen("keysearch2").image("keyinbox", 4);
    ASSERT_EQ(spokenOf(box).name, "箱5、閉じている");
    sim.click("keysearch2", "keyinbox", 4);
    const std::string name = spokenOf(box).name;
    EXPECT_TRUE(name == "箱5、空" || name == "箱5、鍵" || name == "箱5、爆弾") << name;
}

} // namespace
