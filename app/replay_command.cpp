#include "app/replay_command.h"

#include "app/screen_list.h"
#include "runtime/check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace rinne {
namespace {

std::string clockText(std::int64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

} // namespace

std::optional<rt::Recording> loadRecording(const char* path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path, "rb"), std::fclose);
    if (!in) {
        rt::printError("cannot read %s: %s", path, std::strerror(errno));
        return {};
    }
    auto parsed = rt::parseRecording(in.get(), rt::vocabularyOf(gameScreens()));
    if (const auto* error = std::get_if<rt::RecordingError>(&parsed)) {
        rt::printError("%s: line %d: %s", path, error->line, error->reason.c_str());
        return {};
    }
    return std::get<rt::Recording>(std::move(parsed));
}

bool openRunFiles(Options& options, std::uint64_t chosenSeed, RunFiles& files)
{
    if (options.replayPath) {
        files.recording = loadRecording(options.replayPath);
        if (!files.recording)
            return false;
        options.seed = files.recording->seed;
    }
    files.speed = options.speed.value_or(files.recording ? files.recording->speed : rt::GameSpeed::slowest);
    if (options.recordPath) {
        if (!options.seed)
            options.seed = chosenSeed;
        files.journal = rt::JournalFile::open(options.recordPath, *options.seed, files.speed,
                                              options.language ? *options.language : rt::japanese());
        if (!files.journal) {
            rt::printError("cannot write %s: %s", options.recordPath, std::strerror(errno));
            return false;
        }
    }
    return true;
}

int reportReplay(const rt::Recording& recording, const rt::ReplayOutcome& outcome)
{
    std::printf("replay of seed %llu: %lld of %zu events played\n", static_cast<unsigned long long>(recording.seed),
                static_cast<long long>(outcome.eventsPlayed), recording.events.size());
    std::printf("screens visited:\n");
    for (const rt::JournalEvent& shown : outcome.screensShown)
        std::printf("  %s  %s\n", clockText(shown.ms).c_str(), shown.screen.c_str());
    std::string showing;
    for (const std::string& name : outcome.screensAtEnd)
        showing += (showing.empty() ? "" : ", ") + name;
    switch (outcome.ending) {
    case rt::ReplayOutcome::Ending::ProgramEnded:
        std::printf("ended: the program ended at %s, as recorded\n", clockText(outcome.endMs).c_str());
        return 0;
    case rt::ReplayOutcome::Ending::RecordingEnded:
        std::printf("ended: the recording stops at %s with %s showing, as recorded\n", clockText(outcome.endMs).c_str(),
                    showing.empty() ? "nothing" : showing.c_str());
        return 0;
    case rt::ReplayOutcome::Ending::Diverged:
        std::printf("diverged after %s\n", clockText(outcome.endMs).c_str());
        std::fflush(stdout);
        rt::printError("the replay diverges at line %d: %s", outcome.divergence->line,
                       outcome.divergence->reason.c_str());
        return replayDiverged;
    }
    return replayDiverged;
}

} // namespace rinne
