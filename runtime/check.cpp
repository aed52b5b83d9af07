#include "runtime/check.h"

#include <cstdio>
#include <cstdlib>

namespace rt {
void failCheck(const char* expression, const char* file, int line, const char* message)
{
    std::fprintf(stderr, "rinne-rescue: internal error at %s:%d: %s (%s)\n", file, line, message, expression);
    std::fflush(stderr);
    std::abort();
}
} // namespace rt
