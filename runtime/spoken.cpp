/*
 * Maps a control or a window to the role, name and description a screen reader gets, and builds
 * translated announcements by filling {} placeholders in order. A label or image counts as a
 * button when it has a click or double-click handler. A speech callback, where set, supplies the
 * words in place of the caption.
 */
#include "runtime/spoken.h"

#include "runtime/check.h"
#include "runtime/screen.h"

namespace rt {
namespace {

bool clickable(const Clickable& target)
{
    return target.clickHandler() || target.dblClickHandler();
}

} // namespace

bool hasWords(std::string_view text)
{
    // Skips one byte per ASCII space and three per full-width space; anything else means words, so
    // an empty text or one of blanks only returns false.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ')
            ++i;
        else if (text.compare(i, 3, "\xE3\x80\x80") == 0) // U+3000 in UTF-8
            i += 3;
        else
            return true;
    }
    return false;
}

Spoken spokenOf(const Control& control)
{
    // A hidden control says nothing: the empty Spoken has the Hidden role.
    if (!control.visible())
        return {};
    switch (control.kind()) {
    case ControlKind::CommandButton: return {Role::Button, static_cast<const CommandButton&>(control).caption(), {}};
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        const Role role = clickable(label) ? Role::Button : Role::Text;
        // The speech callback overrides the caption; the role still follows clickability.
        if (label.speech()) {
            Speech said = label.speech()();
            return {role, std::move(said.name), std::move(said.description)};
        }
        // A blank label stays hidden even when it takes clicks.
        if (!hasWords(label.caption()))
            return {};
        return {role, label.caption(), {}};
    }
    case ControlKind::Image: {
        const auto& image = static_cast<const Image&>(control);
        if (image.speech()) {
            Speech said = image.speech()();
            return {clickable(image) ? Role::Button : Role::Picture, std::move(said.name), std::move(said.description)};
        }
        // A picture without words is there for the eye; one that takes clicks must have its words.
        if (clickable(image) && !image.letsClicksThrough())
            return {Role::Button, {}, {}};
        // A picture without handlers, or one that lets clicks through, stays hidden.
        return {};
    }
    case ControlKind::Timer:
    case ControlKind::Line: return {};
    }
    return {};
}

Spoken spokenOf(const Screen& screen)
{
    // A window is always Text named by its caption; from the form's speech only the description is
    // used.
    Spoken spoken{Role::Text, screen.window().caption, {}};
    const Clickable& form = screen.form();
    if (form.speech())
        spoken.description = form.speech()().description;
    return spoken;
}

std::string say(const Screen& screen, std::string_view words, std::initializer_list<std::string_view> fill)
{
    const std::string_view pattern = screen.translated(words);
    std::string said;
    auto next = fill.begin();
    // The translated pattern is copied byte by byte with each {} replaced by the next fill word:
    // "A {} of {}" with fill {"2", "5"} gives "A 2 of 5".
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.compare(at, 2, "{}") == 0) {
            RT_CHECK(next != fill.end(), "more {} than words to fill them: %.*s", static_cast<int>(words.size()),
                     words.data());
            said += *next++;
            at += 2;
        } else {
            said += pattern[at++];
        }
    }
    // Placeholders and fill words must match in number, checked both ways.
    RT_CHECK(next == fill.end(), "fewer {} than words to fill them: %.*s", static_cast<int>(words.size()),
             words.data());
    return said;
}

std::string say(const Screen& screen, std::string_view words, int number)
{
    const std::string text = std::to_string(number);
    return say(screen, words, {text});
}

} // namespace rt
