#pragma once
// The process's CPU time, for the benchmarks that compare the game with a bare Qt window: the scheduler's
// own count of the time each thread ran, to the nanosecond, rather than getrusage, which on a kernel with
// tick-based accounting samples at the tick and scatters by a fifth over a few seconds of light load.

#include <dirent.h>

#include <cstdio>
#include <string>

namespace bench {

inline double cpuMs()
{
    double totalNs = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const std::string path = std::string("/proc/self/task/") + task->d_name + "/schedstat";
            if (std::FILE* stat = std::fopen(path.c_str(), "r")) {
                unsigned long long ranNs = 0;
                if (std::fscanf(stat, "%llu", &ranNs) == 1)
                    totalNs += static_cast<double>(ranNs);
                std::fclose(stat);
            }
        }
        closedir(tasks);
    }
    return totalNs / 1e6;
}

} // namespace bench
