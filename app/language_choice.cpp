#include "app/language_choice.h"

#include <cstdlib>
#include <string_view>

namespace rinne {
namespace {

bool isSet(const char* value)
{
    return value && *value;
}

// "en_US.UTF-8", "en@quot", "en" -> "en".
std::string_view languagePart(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

const rt::Language* builtInFor(std::string_view locale)
{
    return locale.empty() ? nullptr : rt::findLanguage(languagePart(locale));
}

} // namespace

LocaleVariables localeFromEnvironment()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

const rt::Language& languageOfLocale(const LocaleVariables& locale)
{
    // The first of these that is set is the locale; the later ones are only defaults for it.
    const char* chosen = isSet(locale.lcAll)        ? locale.lcAll
                         : isSet(locale.lcMessages) ? locale.lcMessages
                                                    : locale.lang;
    const std::string_view messages = isSet(chosen) ? chosen : "C";
    // As in gettext, the C locale means untranslated, whatever LANGUAGE lists.
    if (messages == "C" || messages == "POSIX" || messages.starts_with("C."))
        return rt::japanese();
    if (isSet(locale.language)) {
        std::string_view list = locale.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const rt::Language* language = builtInFor(list.substr(0, colon)))
                return *language;
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    const rt::Language* language = builtInFor(messages);
    return language ? *language : rt::japanese();
}

} // namespace rinne
