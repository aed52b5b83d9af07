#pragma once
// The languages the game is built in. Japanese is the original: its texts are the ones the sources
// hold, and a translation is looked up by that Japanese. Every other language is compiled in from
// po/<code>.po (tools/i18n/compile_catalogues.py), so nothing is read at run time.
//
// Screens translate where a text enters the game (a layout's caption, a window caption, a box, a story
// line, a battle line), never where the game reads it back: what the game compares is numbers and names.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct Translation {
    std::string_view context; // the screen whose wording differs from the others'; empty for every screen
    std::string_view original;
    // A count's phrase holds one form per plural form of the language, each ended by a NUL, as a
    // gettext MO file holds them.
    std::string_view text;
};

// Which plural form a count takes in a language: the `plural` expression of its PO header.
using PluralRule = int (*)(long count);

class Language {
public:
    // `messages` sorted by context, then original, byte by byte; `pictures` sorted likewise.
    Language(std::string_view code, std::span<const Translation> messages, std::span<const std::string_view> pictures,
             PluralRule plural = nullptr);

    std::string_view code() const { return m_code; }
    // The text as `screen` shows it in this language: the screen's own wording where it has one, else
    // the common one, else the original unchanged (numbers, names and blanks have nothing to translate).
    std::string_view translate(std::string_view original, std::string_view screen = {}) const;
    // A count's phrase ("残り%1回", with %1 where the number stands) in the form this language uses for
    // `count`: "%1 to go". The original has one form for every count.
    std::string_view countPhrase(std::string_view original, long count, std::string_view screen = {}) const;
    // The picture drawn again in this language, if there is one: "en/maintitle_Image1"; else `name`.
    std::string pictureName(std::string_view name) const;

private:
    const Translation* find(std::string_view context, std::string_view original) const;

    std::string_view m_code;
    std::span<const Translation> m_messages;
    std::span<const std::string_view> m_pictures;
    PluralRule m_plural;
};

// The original, Japanese.
const Language& japanese();
// Every language the game is built in, Japanese first.
std::vector<const Language*> builtInLanguages();
// nullptr when the game is not built in that language.
const Language* findLanguage(std::string_view code);
// The built-in codes as one line for a message: "ja, en".
std::string languageCodes();

// The translated languages, generated from po/LINGUAS.
const std::vector<Language>& translatedLanguages();

} // namespace rt
