// Each screen entry declares the screens it hands over to; the Qt host decodes their pictures ahead,
// the soak and the benchmarks walk them. Here every hand-over a player can make is played (whole runs,
// the title's two buttons, every button of the warp zone, and every game left alone until its clock
// runs out) and held against the declarations, both ways: no hand-over the entry does not declare, and
// no declared exit that nothing takes.

#include "app/screen_list.h"
#include "runtime/journal.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using HandOver = std::pair<std::string, std::string>;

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
    std::set<HandOver> seen;

private:
    std::string m_last;
};

void playWholeRuns(HandOvers& handOvers)
{
    std::set<std::string> endings;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto sim = rt::Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        sim->manager().setJournal(&handOvers);
        endings.insert(testing_support::playWholeRun(*sim, seed).ending);
        sim->manager().setJournal(nullptr);
    }
    EXPECT_TRUE(endings.count("mesareaepi3")) << "the seeds no longer reach the rescue";
}

// The title's hidden way into the warp zone, then each of the warp zone's buttons, each time followed
// by a wait longer than any clock: a game entered runs out of time.
void playEveryButtonOfTheTitleAndTheWarpZone(HandOvers& handOvers)
{
    rt::Simulation title(rinne::gameScreens());
    title.manager().setJournal(&handOvers);
    title.start("maintitle");
    for (int click = 0; click < 10; ++click)
        title.click("maintitle", "Label1");
    title.click("maintitle", "Command2");
    title.manager().setJournal(nullptr);

    rt::Simulation probe(rinne::gameScreens());
    probe.start("warpzone");
    for (const rt::Control* control : probe.screen("warpzone").controls()) {
        if (control->kind() != rt::ControlKind::CommandButton)
            continue;
        rt::Simulation sim(rinne::gameScreens());
        sim.setMessageBoxDelay(1500);
        sim.manager().setJournal(&handOvers);
        sim.start("warpzone");
        sim.click("warpzone", control->name());
        sim.advance(45 * 60 * 1000);
        sim.manager().setJournal(nullptr);
    }
}

TEST(ScreenExits, EveryHandOverAPlayerCanMakeIsDeclaredAndEveryDeclaredExitIsTaken)
{
    HandOvers handOvers;
    playWholeRuns(handOvers);
    playEveryButtonOfTheTitleAndTheWarpZone(handOvers);

    std::set<HandOver> declared;
    for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
        for (const std::string& exit : entry.exits)
            declared.insert({entry.name, exit});
    }
    for (const auto& [from, to] : handOvers.seen) {
        EXPECT_TRUE(declared.count({from, to}))
            << from << " hands over to " << to << ", which its entry does not declare";
    }
    for (const auto& [from, to] : declared) {
        EXPECT_TRUE(handOvers.seen.count({from, to})) << from << " declares " << to << ", which no play reaches";
    }
}

// The benchmarks and the test players go by an entry's kind: a story screen has its one final button, a
// game its clear and at most one time-up, which ends the run; an end and the library lead nowhere.
TEST(ScreenExits, EachScreenLeadsWhereItsKindDoes)
{
    using Kind = rt::ScreenKind;
    std::map<std::string, Kind> kinds;
    for (const rt::ScreenEntry& entry : rinne::gameScreens())
        kinds[entry.name] = entry.kind;
    EXPECT_EQ(kinds.at(rinne::firstScreen), Kind::Menu);
    for (const rt::ScreenEntry& entry : rinne::gameScreens()) {
        SCOPED_TRACE(entry.name);
        std::vector<Kind> leadsTo;
        for (const std::string& exit : entry.exits)
            leadsTo.push_back(kinds.at(exit));
        const auto ends = std::count(leadsTo.begin(), leadsTo.end(), Kind::End);
        switch (entry.kind) {
        case Kind::Menu: EXPECT_FALSE(leadsTo.empty()); break;
        case Kind::Story: EXPECT_EQ(leadsTo.size(), 1u); break;
        case Kind::Game:
            EXPECT_LE(ends, 1);
            EXPECT_EQ(leadsTo.size() - static_cast<std::size_t>(ends), 1u) << "one clear";
            break;
        case Kind::End:
        case Kind::Library: EXPECT_TRUE(leadsTo.empty()); break;
        }
    }
}

} // namespace
