// rinne-rescue in the browser: the same start-up as the desktop program, with the page as the host.
// The page turns its address's query into the desktop's command line (?seed=N&speed=F), always records
// the run to a file the page can save, and passes an opened recording as --replay.

#include "app/options.h"
#include "app/replay_command.h"
#include "app/screen_list.h"
#include "app/web/page_bridge.h"
#include "app/web/web_host.h"
#include "runtime/pictures_ahead.h"
#include "runtime/random_source.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// clang-format off
EM_JS(void, rinne_pictures_ahead, (const char* table), {
    if (Module.onPicturesAhead)
        Module.onPicturesAhead(UTF8ToString(table));
});
// A run the page kept and brings back (run.js): the file its recording goes on being written to, or
// nothing when the opened recording is only to be replayed.
EM_JS(int, rinne_resume_record_path, (char* path, int pathBytes), {
    if (!Module.resumeRecordingTo)
        return 0;
    stringToUTF8(Module.resumeRecordingTo, path, pathBytes);
    return 1;
});
// clang-format on

namespace {

// One line a screen: its name, then the pictures that the screens able to open after it show at once.
// The page fetches them while that screen is up, as the desktop decodes them, so that a hand-over over
// a slow connection does not open on empty picture frames.
std::string picturesAheadTable(const rt::ScreenManager& manager)
{
    std::string table;
    for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
        table += entry.name;
        for (const std::string& after : entry.exits) {
            for (rt::Picture picture : rt::picturesAtOpening(manager.entry(after)))
                table += ' ' + manager.language().pictureName(picture->name);
        }
        table += '\n';
    }
    return table;
}

std::uint64_t wallClockMs()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

int play(int argc, char** argv)
{
    rinne::Options options;
    int exitCode = 0;
    if (!rinne::parseOptions(argc, argv, options, exitCode))
        return exitCode;

    rinne::RunFiles files;
    if (!rinne::openRunFiles(options, wallClockMs(), files))
        return 2;
    const std::optional<rt::Recording>& recording = files.recording;

    webhost::WebHost host(files.speed);
    rt::SeededRandom random(wallClockMs, options.seed);
    rt::ScreenManager manager(host, random, rinne::gameScreens());
    host.attach(manager);
    // The page always names the language (from its address or the browser's); a replay takes the recording's.
    manager.setLanguage(recording ? *recording->language : options.language ? *options.language : rt::japanese());
    rinne_pictures_ahead(picturesAheadTable(manager).c_str());
    if (recording) {
        char resumePath[256] = {};
        if (!rinne_resume_record_path(resumePath, sizeof resumePath))
            return rinne::reportReplay(*recording, host.replay(*recording));
        std::unique_ptr<rt::JournalFile> journal =
            rt::JournalFile::open(resumePath, recording->seed, files.speed, *recording->language);
        if (!journal)
            return 2;
        const rt::ReplayOutcome outcome = host.resume(*recording, *journal);
        if (outcome.divergence) {
            std::fprintf(stderr, "line %d: %s\n", outcome.divergence->line, outcome.divergence->reason.c_str());
            return rinne::replayDiverged;
        }
        return 0;
    }
    manager.setJournal(files.journal.get());
    manager.start(rinne::firstScreen);
    host.run();
    manager.setJournal(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int status = play(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    webhost::page::programEnded(status);
    return status;
}
