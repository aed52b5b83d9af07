// Writes the whole scripted run of the replay tests (title to the last picture, seed 3) as a recording
// file, for the browser test that replays it in the page: the run the simulation host played, replayed
// in a real browser, must reach the same end with the same screens and boxes.
//   write-recorded-run FILE

#include "replay/recorded_run.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-recorded-run FILE\n");
        return 2;
    }
    const replay_testing::RecordedRun run = replay_testing::recordScriptedRun(3, replay_testing::RunLength::Whole);
    std::ofstream out(argv[1], std::ios::binary);
    out << run.text;
    return out.good() ? 0 : 1;
}
