/*
 * Splits a language's count phrase at its "%1": the words before it go to the optional label on
 * one side, the count goes to the number label, and the words after it go to the optional label on
 * the other side. The constructor shows the count already held in the number label's design.
 */
#include "runtime/count_line.h"

#include "runtime/check.h"
#include "runtime/language.h"
#include "runtime/screen.h"

#include <string>
#include <string_view>

namespace rt {
namespace {

Label* optionalLabel(Screen& screen, const char* name)
{
    // An empty name means the design has no label on that side, and a null pointer stands for it.
    return *name ? &screen.label(name) : nullptr;
}

void say(Label* label, std::string_view words, const CountPhrase& phrase)
{
    while (!words.empty() && words.front() == ' ')
        words.remove_prefix(1);
    while (!words.empty() && words.back() == ' ')
        words.remove_suffix(1);
    // Trimming comes first, so a side that holds only spaces fits a design with no label there.
    RT_CHECK(label != nullptr || words.empty(), "\"%s\" has words where its screen has no label for them",
             phrase.phrase);
    if (label && label->caption() != words)
        label->setCaption(std::string(words));
}

} // namespace

CountLine::CountLine(Screen& screen, const CountPhrase& phrase)
    : m_screen(screen), m_phrase(phrase), m_before(optionalLabel(screen, phrase.before)),
      m_number(screen.label(phrase.number)), m_after(optionalLabel(screen, phrase.after))
{
    setCount(m_number.longNumber());
}

void CountLine::setCount(int count)
{
    const std::string_view said = m_screen.language().countPhrase(m_phrase.phrase, count, m_screen.name());
    // For "%1 to go", number is 0: the before side gets "", and the after side gets " to go",
    // which is trimmed to "to go" (number + 2 skips the two characters of "%1").
    const std::size_t number = said.find("%1");
    RT_CHECK(number != std::string_view::npos, "\"%s\" says no number", m_phrase.phrase);
    say(m_before, said.substr(0, number), m_phrase);
    m_number.setNumber(count);
    say(m_after, said.substr(number + 2), m_phrase);
}

} // namespace rt
