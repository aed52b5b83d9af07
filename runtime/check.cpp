#include "runtime/check.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
namespace {
CheckFailureHandler failureHandler = nullptr;
}

void setCheckFailureHandler(CheckFailureHandler handler)
{
    failureHandler = handler;
}

void failCheck(const char* expression, const char* file, int line, const char* message)
{
    char report[512];
    std::snprintf(report, sizeof report, "internal error at %s:%d: %s (%s)", file, line, message, expression);
    if (failureHandler)
        failureHandler(report);
    std::fprintf(stderr, "rinne-rescue: %s\n", report);
    std::fflush(stderr);
    std::abort();
}
} // namespace rt
