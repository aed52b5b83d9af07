// The host decodes ahead the pictures of the screens that can open next, and lets go of the rest: a
// hand-over its table of exits does not know would decode a title card on the first paint. Every
// hand-over a player can make must be in the table: whole runs, every button of the warp zone, and
// every game left alone until its clock runs out.

#include "app/qt/screens_ahead.h"
#include "app/screen_list.h"
#include "runtime/journal.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

// Each screen shown after another, the picture library aside (never shown).
class HandOvers : public rt::Journal {
public:
    void record(const rt::JournalEvent& event) override
    {
        if (event.kind == rt::JournalKind::Start)
            m_last.clear(); // a new run
        if (event.kind != rt::JournalKind::Show || event.screen == "sozai")
            return;
        if (!m_last.empty() && m_last != event.screen)
            seen.insert({m_last, event.screen});
        m_last = event.screen;
    }
    std::set<std::pair<std::string, std::string>> seen;

private:
    std::string m_last;
};

bool inTable(const std::string& from, const std::string& to)
{
    const auto next = qthost::screensAfter(from);
    return std::find(next.begin(), next.end(), to) != next.end();
}

TEST(ScreensAhead, EveryHandOverOfWholeRunsIsAnExitTheHostKnows)
{
    HandOvers handOvers;
    std::set<std::string> endings;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        sim->manager().setJournal(&handOvers);
        endings.insert(testing_support::playWholeRun(*sim, seed).ending);
        sim->manager().setJournal(nullptr);
    }
    EXPECT_TRUE(endings.count("mesareaepi3")) << "the seeds no longer reach the rescue";
    for (const auto& [from, to] : handOvers.seen)
        EXPECT_TRUE(inTable(from, to)) << from << " hands over to " << to << ", which screensAfter does not list";
}

TEST(ScreensAhead, EveryWarpAndEveryTimeUpIsAnExitTheHostKnows)
{
    rt::Simulation probe(rinne::gameScreens());
    probe.start("warpzone");
    HandOvers handOvers;
    for (const rt::Control* control : probe.screen("warpzone").controls()) {
        if (control->kind() != rt::ControlKind::CommandButton)
            continue;
        rt::Simulation sim(rinne::gameScreens());
        sim.setMessageBoxDelay(1500);
        sim.manager().setJournal(&handOvers);
        sim.start("warpzone");
        sim.click("warpzone", control->name());
        sim.advance(45 * 60 * 1000); // longer than any clock
        sim.manager().setJournal(nullptr);
    }
    bool timedOut = false;
    for (const auto& [from, to] : handOvers.seen) {
        EXPECT_TRUE(inTable(from, to)) << from << " hands over to " << to << ", which screensAfter does not list";
        timedOut = timedOut || to == "gameover";
    }
    EXPECT_TRUE(timedOut) << "the games' clocks no longer run out here";
}

// Only a game's own pictures are decoded ahead for it; a story screen's ending comes seconds later.
TEST(ScreensAhead, AGameOpensWithItsOwnPicturesAndAStoryScreenWithNone)
{
    const auto names = [](const std::vector<rt::Picture>& pictures) {
        std::set<std::string> named;
        for (rt::Picture picture : pictures)
            named.insert(picture->name);
        return named;
    };
    EXPECT_TRUE(names(qthost::picturesAtOpening("ninepazzle")).count("ninepazzle_Image3"));
    EXPECT_TRUE(names(qthost::picturesAtOpening("bossbuttle")).count("bossbuttle_Image4"));
    EXPECT_TRUE(qthost::picturesAtOpening("gameover").empty());
    EXPECT_TRUE(qthost::picturesAtOpening("mesareaepi3").empty());
}

} // namespace
