#pragma once
// The process's CPU time, for the benchmarks that compare the game with a bare Qt window.

#include <sys/resource.h>

namespace bench {

// User and system CPU time of the process so far, in milliseconds.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace bench
