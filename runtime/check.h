#pragma once
// Faults in our own data or state (a caption that holds no number, an index out of range, a control
// name that the layout does not declare) are programming errors. They stop the program with a message
// in every build type, tests included, instead of being papered over. The message is a printf format
// with its arguments, so that it names what was wrong: RT_CHECK(found, "%s has no %s", screen, name).

namespace rt {

// The program's name, in front of every line it writes to stderr.
extern const char* const programName;

// One line on stderr: the program's name, then the formatted message.
[[gnu::format(printf, 1, 2)]] void printError(const char* format, ...);

[[noreturn, gnu::format(printf, 4, 5)]] void failCheck(const char* expression, const char* file, int line,
                                                       const char* format, ...);

// The soak wants to report a failed check with the events that led to it and go on with the next seed,
// so it may install a handler that throws. A handler that returns still stops the program.
using CheckFailureHandler = void (*)(const char* report);
void setCheckFailureHandler(CheckFailureHandler handler);

} // namespace rt

#define RT_CHECK(cond, ...)                                                                                            \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::rt::failCheck(#cond, __FILE__, __LINE__, __VA_ARGS__);                                                   \
    } while (false)
