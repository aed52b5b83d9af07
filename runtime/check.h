#pragma once
// Faults in our own data or state (a caption that holds no number, an index out of range, a control
// name that the layout does not declare) are programming errors. They stop the program with a message
// in every build type, tests included, instead of being papered over.

namespace rt {
[[noreturn]] void failCheck(const char* expression, const char* file, int line, const char* message);

// The soak wants to report a failed check with the events that led to it and go on with the next seed,
// so it may install a handler that throws. A handler that returns still stops the program.
using CheckFailureHandler = void (*)(const char* report);
void setCheckFailureHandler(CheckFailureHandler handler);
}

#define RT_CHECK(cond, message)                                                  \
    do {                                                                         \
        if (!(cond)) ::rt::failCheck(#cond, __FILE__, __LINE__, (message));      \
    } while (false)
