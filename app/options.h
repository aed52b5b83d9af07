#pragma once
// The command line of the game, shared by the desktop program and the web page (which turns its
// address's query into the same words): every wrong use is refused with one line, before any window.

#include "runtime/language.h"

#include <cstdint>
#include <optional>

namespace rinne {

struct Options {
    std::optional<int> scale;
    std::optional<std::uint64_t> seed;
    std::optional<double> speed;
    const char* recordPath = nullptr;
    const char* replayPath = nullptr;
    const rt::Language* language = nullptr; // --lang; none: the locale's (language_choice.h)
    bool headless = false;
    bool exitAfterFirstPaint = false;
};

// The text --help prints.
extern const char* const usage;

// False when the program should not start: --help or --version answered (exit status 0), or a wrong use
// refused with one line "rinne-rescue: ..." on stderr (exit status 2). `exitCode` says which.
bool parseOptions(int argc, char** argv, Options& options, int& exitCode);

} // namespace rinne
