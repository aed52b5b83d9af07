// The whole scripted run played in English goes exactly as in Japanese: the same inputs reach the game at
// the same moments, the same screens show and unload in the same order, every box opens on the same
// screen at the same time with the English of the Japanese box's title and text, and the run ends the
// same way. And nothing Japanese is left on any window while it is played in English.

#include "app/screen_list.h"
#include "runtime/journal.h"
#include "runtime/language.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Kana and kanji, and the original's full-width digits and signs and its middle dot, which English writes
// its own way (／１２ is /12).
bool hasJapanese(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0xE0 || lead >= 0xF0 || i + 2 >= text.size()) {
            i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            continue;
        }
        const char32_t c = (char32_t{lead & 0x0Fu} << 12) |
                           (char32_t{static_cast<unsigned char>(text[i + 1]) & 0x3Fu} << 6) |
                           (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        if ((c >= 0x3041 && c <= 0x30FC) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E))
            return true;
        i += 3;
    }
    return false;
}

// Every event of a run, and every Japanese text any loaded window shows after one.
class RunWatcher : public Journal {
public:
    explicit RunWatcher(ScreenManager& manager) : m_manager(manager) { m_manager.setJournal(this); }
    ~RunWatcher() override { m_manager.setJournal(nullptr); }
    void record(const JournalEvent& event) override
    {
        events.push_back(event);
        for (const Screen* screen : m_manager.loadedScreens()) {
            noteJapanese(screen->name() + " caption", screen->window().caption);
            for (const Control* control : screen->controls()) {
                if (control->kind() == ControlKind::Label)
                    noteJapanese(control->displayName(), static_cast<const Label*>(control)->caption());
                else if (control->kind() == ControlKind::CommandButton)
                    noteJapanese(control->displayName(), static_cast<const CommandButton*>(control)->caption());
            }
        }
        if (event.kind == JournalKind::Box) {
            noteJapanese("box title", event.title);
            noteJapanese("box text", event.text);
        }
    }
    std::vector<JournalEvent> events;
    std::vector<std::string> japaneseSeen;

private:
    void noteJapanese(const std::string& where, const std::string& text)
    {
        if (hasJapanese(text))
            japaneseSeen.push_back(where + ": " + text);
    }
    ScreenManager& m_manager;
};

struct PlayedRun {
    RunResult result;
    std::vector<JournalEvent> events;
    std::vector<std::string> japaneseSeen;
};

PlayedRun play(std::uint64_t seed, const Language& language)
{
    auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
    sim->manager().setLanguage(language);
    RunWatcher watcher(sim->manager());
    PlayedRun run;
    run.result = playWholeRun(*sim, seed);
    run.events = watcher.events;
    run.japaneseSeen = watcher.japaneseSeen;
    return run;
}

TEST(EnglishRun, GoesExactlyAsTheJapaneseRunWithEveryTextInEnglish)
{
    const Language* english = findLanguage("en");
    ASSERT_NE(english, nullptr);
    // One run that wins, and one whose clock runs out on the sugoroku and ends on the game-over story.
    const struct {
        std::uint64_t seed;
        const char* ending;
    } runs[] = {{3, "mesareaepi3"}, {56, "gameover"}};
    for (const auto& [seed, ending] : runs) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PlayedRun japanese = play(seed, rt::japanese());
        const PlayedRun inEnglish = play(seed, *english);
        EXPECT_EQ(japanese.result.ending, ending);
        EXPECT_EQ(inEnglish.result.ending, japanese.result.ending);
        EXPECT_EQ(inEnglish.result.lostOn, japanese.result.lostOn);
        ASSERT_EQ(inEnglish.events.size(), japanese.events.size());
        int boxes = 0;
        for (std::size_t i = 0; i < japanese.events.size(); ++i) {
            JournalEvent expected = japanese.events[i];
            if (expected.kind == JournalKind::Box) {
                ++boxes;
                expected.title = english->translate(expected.title, expected.screen);
                expected.text = english->translate(expected.text, expected.screen);
            }
            ASSERT_EQ(journalLine(inEnglish.events[i]), journalLine(expected)) << "event " << i;
        }
        EXPECT_GT(boxes, 0);
        std::set<std::string> japaneseTexts(inEnglish.japaneseSeen.begin(), inEnglish.japaneseSeen.end());
        for (const std::string& text : japaneseTexts)
            ADD_FAILURE() << "Japanese in the English game: " << text;
        EXPECT_FALSE(japanese.japaneseSeen.empty());
    }
}

} // namespace
