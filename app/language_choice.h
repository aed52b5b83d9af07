#pragma once
// Which language the game starts in when the player names none: the first one the locale asks for that
// the game is built in, as gettext programs choose (LANGUAGE's list, then LC_ALL, LC_MESSAGES, LANG),
// and Japanese, the original, when the locale asks for none of them.

#include "runtime/language.h"

namespace rinne {

// The locale's variables as the environment holds them; nullptr for one that is not set.
struct LocaleVariables {
    const char* language = nullptr; // LANGUAGE: "en_GB:en:fr"
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

LocaleVariables localeFromEnvironment();
const rt::Language& languageOfLocale(const LocaleVariables& locale);

} // namespace rinne
