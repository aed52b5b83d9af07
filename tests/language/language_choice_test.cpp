// The language a game started without --lang plays in, from the locale as a gettext program reads it,
// and how a text finds its translation.

#include "app/language_choice.h"
#include "runtime/language.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using rinne::LocaleVariables;

// Each case sets only some locale variables, leaves the rest unset, and names the language code
// the choice must land on.
TEST(LanguageChoice, TheFirstLanguageTheLocaleAsksForThatTheGameHas)
{
    struct Case {
        const char* what;
        LocaleVariables locale;
        const char* expected;
    };
    // Taken together, the cases give this order: LC_ALL, then LC_MESSAGES, then LANG, with an
    // empty value counting as unset and a modifier such as @quot dropped. LANGUAGE is a
    // colon-separated list whose empty entries are skipped; it comes before all of these, but only
    // when a locale is set and it is not C. Anything the game lacks falls back to ja.
    const Case cases[] = {
        {"nothing set", {}, "ja"},
        {"LANG alone", {.lang = "en_US.UTF-8"}, "en"},
        {"LANG in Japanese", {.lang = "ja_JP.UTF-8"}, "ja"},
        {"LANG with a modifier", {.lang = "en@quot"}, "en"},
        {"LANG of a language the game lacks", {.lang = "fr_FR.UTF-8"}, "ja"},
        {"the C locale", {.lang = "C"}, "ja"},
        {"the C locale with a charset", {.lang = "C.UTF-8"}, "ja"},
        {"POSIX", {.lang = "POSIX"}, "ja"},
        {"LC_MESSAGES over LANG", {.lcMessages = "en_GB.UTF-8", .lang = "ja_JP.UTF-8"}, "en"},
        {"LC_ALL over LC_MESSAGES", {.lcAll = "ja_JP.UTF-8", .lcMessages = "en_GB.UTF-8"}, "ja"},
        {"an empty LC_ALL counts as unset", {.lcAll = "", .lang = "en_US.UTF-8"}, "en"},
        {"LANGUAGE over the locale", {.language = "en", .lang = "ja_JP.UTF-8"}, "en"},
        {"LANGUAGE's first language the game has", {.language = "fr:de_DE:en_GB:ja", .lang = "ja_JP.UTF-8"}, "en"},
        {"LANGUAGE with none the game has falls to the locale", {.language = "fr:de", .lang = "en_US.UTF-8"}, "en"},
        {"LANGUAGE with an empty entry", {.language = ":en", .lang = "ja_JP.UTF-8"}, "en"},
        {"LANGUAGE is ignored under the C locale", {.language = "en", .lang = "C"}, "ja"},
        {"LANGUAGE is ignored with no locale at all", {.language = "en"}, "ja"},
    };
    // Only the chosen language's code is compared, so the table checks the choice and not the
    // Language object.
    for (const Case& c : cases)
        EXPECT_EQ(rinne::languageOfLocale(c.locale).code(), c.expected) << c.what;
}

TEST(Translation, AScreensOwnWordingThenTheCommonOneThenTheOriginal)
{
    const rt::Language* english = rt::findLanguage("en");
    ASSERT_NE(english, nullptr);
    struct Case {
        const char* original;
        const char* screen;
        bool translated;
    };
    // "Challenge" reads one way on the sugoroku and another on the story screens.
    const std::string sugoroku(english->translate("Challenge", "manasugo"));
    const std::string story(english->translate("Challenge", "mesarea2"));
    EXPECT_NE(sugoroku, story);
    // With no screen named, the common wording comes back, and for this word it matches the story
    // screen's.
    EXPECT_EQ(std::string(english->translate("Challenge")), story);
    // An empty screen name still finds the common translation. Numbers, a blank, the empty text
    // and a control's name stay as given, since translated is judged only by whether the shown
    // text differs from the original.
    const Case cases[] = {
        {"リンネの救出ミッション", "", true},
        {"リンネの救出ミッション", "maintitle", true},
        {"30", "maintitle", false},
        {" ", "bossbuttle", false},
        {"", "", false},
        {"Label1", "maintitle", false},
    };
    for (const Case& c : cases) {
        const std::string_view shown = english->translate(c.original, c.screen);
        EXPECT_EQ(shown != c.original, c.translated) << c.original << " on " << c.screen << ": " << shown;
        // Japanese returns every original untouched, whether a screen is named or not.
        EXPECT_EQ(rt::japanese().translate(c.original, c.screen), c.original);
    }
}

// Each built-in language must be found again by its own code, so two languages sharing a code
// would fail here; unknown and empty codes find none.
TEST(Translation, EveryLanguageOfTheListIsBuiltInOnceAndJapaneseFirst)
{
    const std::vector<const rt::Language*> languages = rt::builtInLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), &rt::japanese());
    for (const rt::Language* language : languages)
        EXPECT_EQ(rt::findLanguage(language->code()), language) << language->code();
    EXPECT_EQ(rt::findLanguage("xx"), nullptr);
    EXPECT_EQ(rt::findLanguage(""), nullptr);
}

TEST(Translation, PicturesWithWordsAreTheLanguagesOwn)
{
    const rt::Language* english = rt::findLanguage("en");
    ASSERT_NE(english, nullptr);
    // Only a picture with words gets the language's code as a folder in front; the dice picture
    // keeps its name, and Japanese keeps every name.
    EXPECT_EQ(english->pictureName("gameover_Image1"), "en/gameover_Image1");
    EXPECT_EQ(english->pictureName("sozai_dicemark_0"), "sozai_dicemark_0");
    EXPECT_EQ(rt::japanese().pictureName("gameover_Image1"), "gameover_Image1");
}

} // namespace
