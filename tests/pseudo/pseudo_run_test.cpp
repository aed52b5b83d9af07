// The whole scripted run played in the pseudo-language: every text any window, caption or box shows on
// the way carries the pseudo-language's marks, so none of them is written where the catalogue's template
// maker does not find it. Numbers and signs alone are the same in every language.

#include "app/screen_list.h"
#include "runtime/journal.h"
#include "support/pseudo_language.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>

namespace {
using namespace rt;
using namespace testing_support;

// Letters, or any character beyond ASCII but the ideographic space a blank story line is made of.
bool hasWords(std::string text)
{
    for (std::size_t at; (at = text.find("\u3000")) != std::string::npos;)
        text.erase(at, 3);
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte);
    });
}

bool isMarked(const std::string& text)
{
    return text.find('[') != std::string::npos || text.find(']') != std::string::npos;
}

// Every text a shown window or a box holds after each event of the run that has words but not the marks.
class UnmarkedTexts : public Journal {
public:
    explicit UnmarkedTexts(ScreenManager& manager) : m_manager(manager) { m_manager.setJournal(this); }
    ~UnmarkedTexts() override { m_manager.setJournal(nullptr); }
    void record(const JournalEvent& event) override
    {
        for (const Screen* screen : m_manager.loadedScreens()) {
            if (!screen->visible())
                continue; // the picture library, and a screen loaded before it shows
            note(screen->name() + " caption", screen->window().caption);
            for (const Control* control : screen->controls()) {
                if (control->kind() == ControlKind::Label)
                    note(control->displayName(), static_cast<const Label*>(control)->caption());
                else if (control->kind() == ControlKind::CommandButton)
                    note(control->displayName(), static_cast<const CommandButton*>(control)->caption());
            }
        }
        if (event.kind == JournalKind::Box) {
            note("box title on " + event.screen, event.title);
            note("box text on " + event.screen, event.text);
        }
        ++events;
    }
    std::set<std::string> found;
    int events = 0;

private:
    void note(const std::string& where, const std::string& text)
    {
        if (hasWords(text) && !isMarked(text))
            found.insert(where + ": " + text);
    }
    ScreenManager& m_manager;
};

TEST(PseudoRun, EveryTextTheRunShowsWentThroughTheCatalogue)
{
    // One run that wins, and one whose clock runs out and ends on the game-over story.
    for (std::uint64_t seed : {3, 56}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto sim = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        sim->manager().setLanguage(pseudoLanguage());
        UnmarkedTexts watcher(sim->manager());
        playWholeRun(*sim, seed);
        EXPECT_GT(watcher.events, 100);
        for (const std::string& text : watcher.found)
            ADD_FAILURE() << "not from the catalogue: " << text;
    }
}

} // namespace
