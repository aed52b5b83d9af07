#pragma once
// What assistive technology is told of a window and its controls, declared once here for every host:
// a role and a name (and a description where the name is not enough). A button says its caption; a
// label the player can click is a button that says its caption; a picture that takes clicks is a button
// that says the words its screen gives it; a label that only shows text is text; a picture that only
// decorates is hidden. Hosts expose these as they are and add nothing of their own.

#include "runtime/controls.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

class Screen;

enum class Role { Button, Text, Picture, Hidden };

struct Spoken {
    Role role = Role::Hidden;
    std::string name;
    std::string description;
};

Spoken spokenOf(const Control& control);
// Whether a text has anything to say: not empty, nor only blanks (ASCII or full-width spaces), as the
// story's pause lines are.
bool hasWords(std::string_view text);
// The window: its caption, and what pressing it does when it takes clicks of its own.
Spoken spokenOf(const Screen& screen);

// Words for a screen reader in the screen's language: `words` is the Japanese of spokenWords
// (runtime/spoken_words.h), each {} filled in turn from `fill`.
std::string say(const Screen& screen, std::string_view words, std::initializer_list<std::string_view> fill = {});
std::string say(const Screen& screen, std::string_view words, int number);

} // namespace rt
