// Writes a whole run, title to the last picture, as --record would have written it: the scripted run of
// tests/replay (seed 3, every game cleared), for the memory benchmark to replay in the real windows.
//   write-whole-run FILE

#include "replay/recorded_run.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: write-whole-run FILE\n");
        return 2;
    }
    const replay_testing::RecordedRun run = replay_testing::recordScriptedRun(3, replay_testing::RunLength::Whole);
    std::ofstream out(argv[1], std::ios::binary);
    out << run.text;
    if (!out) {
        std::fprintf(stderr, "write-whole-run: cannot write %s\n", argv[1]);
        return 2;
    }
    std::printf("%s: %zu events\n", argv[1], run.snapshots.size());
    return 0;
}
