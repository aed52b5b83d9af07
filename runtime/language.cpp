/*
 * Looks up texts in a language's compiled-in catalogue and lists the languages the game is built
 * in. A Language holds spans over sorted tables, so find() binary-searches them on (context,
 * original). translate() tries the screen's own context first and then the common one, and
 * countPhrase() builds on translate() to pick one NUL-ended plural form. Japanese has no messages,
 * so every look-up in it returns its input unchanged.
 */
#include "runtime/language.h"

#include "runtime/check.h"

#include <algorithm>
#include <tuple>

namespace rt {

Language::Language(std::string_view code, std::span<const Translation> messages,
                   std::span<const std::string_view> pictures, PluralRule plural)
    : m_code(code), m_messages(messages), m_pictures(pictures), m_plural(plural)
{
}

const Translation* Language::find(std::string_view context, std::string_view original) const
{
    // Comparing the pair as a tuple matches the sort order the constructor asks for; only an exact
    // match on both fields counts as found.
    const auto byKey = [](const Translation& m, std::tuple<std::string_view, std::string_view> key) {
        return std::tie(m.context, m.original) < key;
    };
    const auto found = std::lower_bound(m_messages.begin(), m_messages.end(), std::tuple{context, original}, byKey);
    if (found == m_messages.end() || found->context != context || found->original != original)
        return nullptr;
    return &*found;
}

std::string_view Language::translate(std::string_view original, std::string_view screen) const
{
    if (m_messages.empty() || original.empty())
        return original;
    const Translation* found = screen.empty() ? nullptr : find(screen, original);
    if (!found)
        found = find({}, original);
    return found ? found->text : original;
}

std::string_view Language::countPhrase(std::string_view original, long count, std::string_view screen) const
{
    std::string_view forms = translate(original, screen);
    // translate() returns `original` itself when it finds nothing, so the same data pointer means
    // no translation, and the original's single form is returned whole.
    if (forms.data() == original.data())
        return original;
    RT_CHECK(m_plural != nullptr, "a translated count in a language without a plural rule");
    // Each step drops one NUL-ended form: form 2 of "a\0b\0c" drops "a" and then "b", and the last
    // substr yields "c".
    for (int form = m_plural(count); form > 0; --form) {
        const std::size_t end = forms.find('\0');
        RT_CHECK(end != std::string_view::npos, "a count's phrase without the form its plural rule asks for");
        forms.remove_prefix(end + 1);
    }
    return forms.substr(0, forms.find('\0'));
}

std::string Language::pictureName(std::string_view name) const
{
    if (std::binary_search(m_pictures.begin(), m_pictures.end(), name))
        return std::string(m_code) + '/' + std::string(name);
    return std::string(name);
}

const Language& japanese()
{
    // With no messages and no pictures, translate() returns every text as given and pictureName()
    // every name.
    static const Language original("ja", {}, {});
    return original;
}

std::vector<const Language*> builtInLanguages()
{
    std::vector<const Language*> languages{&japanese()};
    for (const Language& language : translatedLanguages())
        languages.push_back(&language);
    return languages;
}

const Language* findLanguage(std::string_view code)
{
    for (const Language* language : builtInLanguages()) {
        if (language->code() == code)
            return language;
    }
    return nullptr;
}

std::string languageCodes()
{
    std::string codes;
    for (const Language* language : builtInLanguages())
        codes += (codes.empty() ? "" : ", ") + std::string(language->code());
    return codes;
}

} // namespace rt
