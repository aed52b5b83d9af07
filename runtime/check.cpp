/*
 * Reports failed checks: failCheck formats the caller's message and the failed expression into one
 * report, hands it to the installed handler if there is one, then prints it with printError and
 * aborts.
 */
#include "runtime/check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {
CheckFailureHandler failureHandler = nullptr;
}

const char* const programName = "rinne-rescue";

void printError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fprintf(stderr, "%s: ", programName);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
}

void setCheckFailureHandler(CheckFailureHandler handler)
{
    failureHandler = handler;
}

void failCheck(const char* expression, const char* file, int line, const char* format, ...)
{
    char message[768];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    char report[1024];
    // Both buffers are filled with snprintf, so an overlong message is cut short rather than
    // overrun.
    std::snprintf(report, sizeof report, "internal error at %s:%d: %s (%s)", file, line, message, expression);
    if (failureHandler)
        failureHandler(report);
    // A handler that throws skips this print and the abort.
    printError("%s", report);
    std::fflush(stderr);
    std::abort();
}

} // namespace rt
