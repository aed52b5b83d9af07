#pragma once
// Plays the sugoroku the way a player does, on the simulation host: waits for the buttons, throws
// scripted dice, waits for the walk to end, and reads the dice and the strip by the library pictures
// they show. `Timer1` draws a challenge number every 200 ms from the same random source, so draws meant
// for a later tick are queued only once no `Timer1` tick can come before it.

#include "app/screen_list.h"
#include "games/manasugo/sugoroku_rules.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {
using rinne::sugoroku::Faces;
using rt::ScriptedDraw;

// The premium draw of a throw: none, a premium face on one die, or on all three.
struct Premium {
    int levelDraw = 100; // 0: all three faces; 1..15: one face; else none
    int dieDraw = -1;    // for one face: 0..2 die 0, 3..5 die 1, 6..7 die 2
};
constexpr Premium noPremium{};
inline Premium premiumOn(int die)
{
    return {1, die == 0 ? 0 : die == 1 ? 3 : 6};
}
constexpr Premium allPremium{0, -1};

// The draws of one Diceroll: the spare roll (always faces 0) interleaved with the main roll, the
// shortest spin, and the premium draw.
inline std::vector<ScriptedDraw> sugorokuThrowDraws(const Faces& roll, Premium premium = noPremium)
{
    constexpr int faceRange = 6;
    constexpr int spinRange = 10;
    constexpr int premiumRange = 8192;
    constexpr int premiumDieRange = 8;
    std::vector<ScriptedDraw> draws;
    for (int die = 0; die < 3; ++die) {
        draws.push_back({0, faceRange});
        draws.push_back({roll[die], faceRange});
    }
    draws.push_back({0, spinRange});
    draws.push_back({premium.levelDraw, premiumRange});
    if (premium.dieDraw >= 0)
        draws.push_back({premium.dieDraw, premiumDieRange});
    return draws;
}

// Main rolls with the score they make.
constexpr Faces roll2{0, 0, 2};
constexpr Faces roll5{1, 1, 0};  // 2 + 2 + 1
constexpr Faces roll11{5, 2, 0}; // 6 + 4 + 1
constexpr Faces roll60{4, 5, 5}; // 5 x 3 x 4
constexpr Faces roll72{5, 5, 5}; // 6 x 3 x 4

class SugorokuDriver {
public:
    SugorokuDriver() { recordClockAtBoxes(); }
    explicit SugorokuDriver(std::vector<rt::ScreenEntry> screens) : sim(std::move(screens)) { recordClockAtBoxes(); }

    // The clock as it stood when the last message box opened, before the handler that opened it went on.
    double clockAtLastBox = 0;

    void start()
    {
        sim.start("manasugo");
        sim.advance(2500); // the title card
    }

    rt::Screen& game() { return sim.screen("manasugo"); }
    rt::Screen& library() { return sim.screen("sozai"); }
    bool shows(const char* control, int index = rt::notAnArray) { return game().find(control, index)->visible(); }
    std::string caption(const char* label) { return game().label(label).caption(); }
    int number(const char* label) { return game().label(label).longNumber(); }
    bool idle() { return shows("Command1") && shows("Command2"); }

    // The face 0..6 a die shows, read from the library slot whose picture it carries; -1 if none.
    int face(int die)
    {
        for (int f = 0; f < 7; ++f) {
            if (game().image("dice", die).picture() == library().image("dicemark", 7 * die + f).picture())
                return f;
        }
        return -1;
    }
    Faces faces() { return {face(0), face(1), face(2)}; }
    // The kind 0..10 a strip square shows; -1 if none.
    int kind(int k)
    {
        for (int c = 0; c < rinne::sugoroku::kindCount; ++c) {
            if (game().image("masupic", k).picture() == library().image("parpane", c).picture())
                return c;
        }
        return -1;
    }

    void queue(const std::vector<ScriptedDraw>& draws) { sim.random().queueDraws(draws); }

    void diceroll(const Faces& roll, Premium premium = noPremium)
    {
        ASSERT_TRUE(idle()) << "Diceroll is not shown at " << sim.now() << " ms";
        queue(sugorokuThrowDraws(roll, premium));
        sim.click("manasugo", "Command1");
        ASSERT_EQ(sim.random().pending(), 0u) << "the throw left scripted draws unused";
    }

    // Until the dice have settled: the spin of the scripted throws is 20 frames of 75 ms.
    void waitForDice() { sim.advance(20 * 75); }

    // Until the walk stops, a dobon box opens, or the time runs out on the way; it returns in the
    // millisecond that happens.
    void walk()
    {
        const std::size_t boxes = sim.messageBoxes().size();
        for (int waitedMs = 0; sim.isLoaded("manasugo") && !idle() && sim.messageBoxes().size() == boxes; ++waitedMs) {
            ASSERT_LT(waitedMs, 40'000) << "the walk never ended";
            sim.advance(1);
        }
    }

    void throwAndWalk(const Faces& roll, Premium premium = noPremium)
    {
        diceroll(roll, premium);
        walk();
    }

    // Queues `draws` for the next tick of `target`, stepping past any `Timer1` tick due before it.
    // At a tie in the same millisecond, the timer declared first ticks first: `Timer1` comes after
    // `movetime` and before `hukkia`.
    void queueForTick(const char* target, const std::vector<ScriptedDraw>& draws)
    {
        rt::Timer& tick = game().timer(target);
        rt::Timer& challengeNumbers = game().timer("Timer1");
        ASSERT_TRUE(tick.isEnabled()) << target;
        while (challengeNumbers.dueMs() < tick.dueMs())
            sim.advance(challengeNumbers.dueMs() - sim.now());
        if (challengeNumbers.dueMs() == tick.dueMs() && std::string(target) == "hukkia")
            queue({{0, challengeRange}});
        queue(draws);
    }

    // Walks until the step before the dobon square, then scripts the rescue draw of the dobon.
    void scriptDobon(int rescueDraw)
    {
        for (int waitedMs = 0; !(game().timer("movetime").isEnabled() && number("Label2") == 1); waitedMs += 1) {
            ASSERT_LT(waitedMs, 40'000) << "the piece never came next to the dobon square";
            sim.advance(1);
        }
        queueForTick("movetime", {{rescueDraw, rescueRange}});
    }

    // Makes the next `Timer1` tick draw `challengeNumber` and waits for it.
    void setChallengeNumber(int challengeNumber)
    {
        queueForTick("Timer1", {{challengeNumber, challengeRange}});
        sim.advance(game().timer("Timer1").dueMs() - sim.now());
        ASSERT_EQ(number("Label4"), challengeNumber);
    }

    void challenge(int challengeNumber)
    {
        setChallengeNumber(challengeNumber);
        ASSERT_TRUE(idle()) << "Challenge is not shown at " << sim.now() << " ms";
        sim.click("manasugo", "Command2");
    }

    const rt::MessageBoxRecord& lastBox() { return sim.messageBoxes().back(); }

    rt::Simulation sim{rinne::gameScreens()};

private:
    static constexpr int rescueRange = 100;
    static constexpr int challengeRange = 256;

    void recordClockAtBoxes()
    {
        sim.onMessageBox(
            [this](const rt::MessageBoxRecord&) { clockAtLastBox = game().label("nokoritimeyou").number(); });
    }
};

} // namespace testing_support
