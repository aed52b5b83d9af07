#pragma once
// Plays the key search the way a player does, on the simulation host: clicks boxes, waits, and reads
// each box by the library picture it shows. Deals are scripted: every shuffle draw is 0, which moves
// the last box of the order to the front and every other one place on, so after d such deals from
// the identity the box at place j of the order is (j - d) mod 36. Bombs take the first places of the
// order, keys the next ones (see key_search_rules.h).

#include "app/screen_list.h"
#include "runtime/sim/simulation.h"
#include "support/test_screen.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

constexpr int boxCount = 36;
constexpr int modeRange = 128;
constexpr int shuffleRange = 36;
// The whole failure sequence: the wait, the bomb burst, the revealed grid.
constexpr int burstAfterMs = 1000;
constexpr int revealAfterMs = 3000;
constexpr int newDealAfterMs = 4000;
constexpr int titleCardMs = 2500;

// The box at place `place` of the order after `deals` all-zero deals.
constexpr int boxAt(int deals, int place)
{
    return ((place - deals) % boxCount + boxCount) % boxCount;
}

enum class Shown { Closed, Nothing, Key, Bomb };

inline const char* text(Shown s)
{
    switch (s) {
    case Shown::Closed: return "closed";
    case Shown::Nothing: return "nothing";
    case Shown::Key: return "key";
    case Shown::Bomb: return "bomb";
    }
    return "?";
}

// The game's screens with a stand-in for the sugoroku that holds only its clock caption: it neither runs
// the clock on nor draws, so a test reads exactly what the clear carried, long after the hand-over.
inline std::vector<rt::ScreenEntry> screensWithSugorokuStandIn()
{
    std::vector<rt::ScreenEntry> screens = rinne::gameScreens();
    const rt::Layout layout = {rt::label("nokoritimeyou", rt::pxRect(0, 0, 33, 17), "1320").hidden()};
    auto standIn = testing_support::testEntry("manasugo", layout);
    auto entry =
        std::find_if(screens.begin(), screens.end(), [](const rt::ScreenEntry& e) { return e.name == "manasugo"; });
    *entry = standIn;
    return screens;
}

class KeySearchDriver {
public:
    explicit KeySearchDriver(std::vector<rt::ScreenEntry> screens = rinne::gameScreens()) : sim(std::move(screens)) {}

    // Loads the screen from the warp zone's side (nothing carried in) with the first deal scripted.
    void start()
    {
        queueDeal();
        sim.start("keysearch2");
    }
    void waitForTitleCard() { sim.advance(titleCardMs); }

    void queueDeal() { sim.random().queueDraws(std::vector<rt::ScriptedDraw>(boxCount, {0, shuffleRange})); }
    void queueModeDraw(int modeDraw) { sim.random().queueDraws({{modeDraw, modeRange}}); }

    rt::Screen& game() { return sim.screen("keysearch2"); }
    bool shows(const char* control) { return game().find(control)->visible(); }
    std::string caption(const char* label) { return game().label(label).caption(); }
    int seconds() { return static_cast<int>(game().label("nokoritimeyou").number()); }

    Shown shown(int box)
    {
        const rt::Picture picture = game().image("keyinbox", box).picture();
        if (picture == nullptr)
            return Shown::Nothing;
        if (picture == libraryPicture("Image1"))
            return Shown::Closed;
        if (picture == libraryPicture("keypanel", 1))
            return Shown::Key;
        if (picture == libraryPicture("keypanel", 2))
            return Shown::Bomb;
        ADD_FAILURE() << "box " << box << " shows a picture of no box";
        return Shown::Nothing;
    }
    int count(Shown wanted)
    {
        int n = 0;
        for (int b = 0; b < boxCount; ++b)
            n += shown(b) == wanted ? 1 : 0;
        return n;
    }

    void open(int box) { sim.click("keysearch2", "keyinbox", box); }
    void openAll(const std::vector<int>& boxes)
    {
        for (int box : boxes)
            open(box);
    }

    rt::Simulation sim;
};

} // namespace testing_support
