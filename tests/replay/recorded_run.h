#pragma once
// A scripted run on the simulation host, recorded the way --record writes it, together with what the
// game showed after each event: the line itself and every clock caption on the loaded screens. A replay
// that gives the same list has reproduced the screens, the boxes and the clock values.

#include "app/screen_list.h"
#include "runtime/journal.h"
#include "runtime/recording.h"
#include "runtime/screen.h"
#include "runtime/sim/simulation.h"
#include "support/boss_player.h"
#include "support/keysearch2_player.h"
#include "support/manasugo_player.h"
#include "support/movemove_player.h"
#include "support/purasufight_player.h"
#include "support/puzzle_player.h"
#include "support/slot_player.h"
#include "support/story_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace replay_testing {

inline std::string snapshot(const rt::JournalEvent& event, rt::ScreenManager& manager)
{
    std::string seen = rt::journalLine(event);
    for (const rt::Screen* screen : manager.loadedScreens()) {
        for (const char* clock : {"nokoritimeyou", "minute", "second"}) {
            if (const rt::Control* control = screen->find(clock))
                seen += ' ' + screen->name() + '.' + clock + '=' + static_cast<const rt::Label*>(control)->caption();
        }
    }
    return seen;
}

// Keeps the recording's text and a snapshot after each event.
class RecordingSink : public rt::Journal {
public:
    RecordingSink(rt::ScreenManager& manager, std::uint64_t seed)
        : m_manager(manager), text(rt::recordingHeader(seed, 1.0, manager.language()) + '\n')
    {
        m_manager.setJournal(this);
    }
    ~RecordingSink() override { m_manager.setJournal(nullptr); }
    void record(const rt::JournalEvent& event) override
    {
        text += rt::journalLine(event) + '\n';
        snapshots.push_back(snapshot(event, m_manager));
    }
    rt::ScreenManager& m_manager;
    std::string text;
    std::vector<std::string> snapshots;
};

struct RecordedRun {
    std::string text;
    std::vector<std::string> snapshots;
};

enum class RunLength { FirstStoryScreen, Whole };

// Every game from the puzzle to the boss, or up to the game whose clock runs out.
inline void playTheGames(rt::Simulation& sim)
{
    using namespace testing_support;
    playStoryScreen(sim, "mesarea2");
    playPuzzle(sim);
    playStoryScreen(sim, "mesarea3");
    if (playSlotMachine(sim) != SlotResult::Cleared)
        return;
    playStoryScreen(sim, "mesarea4");
    if (playKeySearch(sim) != KeySearchResult::Cleared || playSugoroku(sim) != SugorokuResult::Cleared)
        return;
    playStoryScreen(sim, "mesarea5");
    if (playCatGuessing(sim) != CatGuessingResult::Cleared)
        return;
    playStoryScreen(sim, "mesarea6");
    if (playAdditionBridge(sim) != AdditionBridgeResult::Cleared)
        return;
    playStoryScreen(sim, "mesarea7");
    if (playBossBattle(sim) != BossResult::Won)
        return;
    playStoryScreen(sim, "mesareaepi1");
    playStoryScreen(sim, "mesareaepi2");
    clickThroughText(sim, "mesareaepi3");
}

// From the title, by clicks, reading each box for a second and a half; the last window is closed at the
// end (the last picture, or the game-over screen).
inline RecordedRun recordScriptedRun(std::uint64_t seed, RunLength length,
                                     const rt::Language& language = rt::japanese())
{
    using namespace testing_support;
    auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    sim->manager().setLanguage(language);
    RecordingSink sink(sim->manager(), seed);
    sim->setMessageBoxDelay(1500);
    sim->start("maintitle");
    sim->advance(700);
    sim->click("maintitle", "Command1");
    sim->advance(400);
    sim->doubleClickAt("mesarea1", backgroundXPx, backgroundYPx);
    playStoryScreen(*sim, "mesarea1");
    if (length == RunLength::Whole)
        playTheGames(*sim);
    sim->advance(5000);
    for (const std::string& name : sim->visibleScreens())
        sim->close(name);
    EXPECT_TRUE(sim->hasEnded());
    return {sink.text, sink.snapshots};
}

inline const rt::ScreenVocabulary& gameVocabulary()
{
    static const rt::ScreenVocabulary vocabulary = rt::vocabularyOf(rinne::gameScreens());
    return vocabulary;
}

inline std::variant<rt::Recording, rt::RecordingError> parse(const std::string& text)
{
    std::istringstream in(text);
    return rt::parseRecording(in, gameVocabulary());
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

} // namespace replay_testing
