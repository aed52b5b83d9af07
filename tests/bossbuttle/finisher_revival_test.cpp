// Around the exchanges: the twentieth guard's finisher and its timeline, the revival after a
// knock-out, and the clock running out at the moments where the battle is waiting on something.

#include "support/boss_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Nineteen guards, with a charge and a normal attack among them: guards count whatever comes between.
void guardNineteenTimes(Simulation& sim)
{
    // The first guard meets the boss's stance. The loop adds guards 2 to 19, with a charge before
    // the eighth and an attack before the fourteenth, so nineteen guards across 21 exchanges.
    exchange(sim, guardCommand, bossStance);
    for (int g = 2; g <= 19; ++g) {
        if (g == 8)
            exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{0, 100}} + bossMisses);
        if (g == 14)
            exchange(sim, attackCommand, std::vector<ScriptedDraw>{{2, 3}, {99, 100}} + bossMisses);
        exchange(sim, guardCommand, bossMisses);
    }
}

TEST(BossFinisher, TheTwentiethGuardUnleashesTheCutInAndWins)
{
    Simulation sim(rinne::gameScreens());
    enterBattle(sim, life900);
    guardNineteenTimes(sim);
    // ASSERT: the twentieth guard below must start from an ordinary exchange that has finished.
    ASSERT_TRUE(bossCommandsShown(sim)) << "the nineteenth guard met an ordinary boss turn";
    // The last of the nineteen guards met bossMisses, so the hit label reads 0.
    EXPECT_EQ(bossCaption(sim, "damage"), "0");

    Screen& b = bossScreen(sim);
    // The sozai screen holds the cut-in frames. Pictures are compared by identity against its
    // typera array.
    Screen& library = sim.screen("sozai");
    sim.click("bossbuttle", guardCommand);
    std::int64_t t = 0;
    auto at = [&](std::int64_t ms) {
        sim.advance(ms - t);
        t = ms;
    };
    at(400);
    EXPECT_EQ(b.label("message").caption(), "リンネはガードの体勢をとった");
    // Up to 3999 ms no boss line or flash has come, so the twentieth guard replaces the boss's
    // turn.
    at(3999);
    EXPECT_EQ(b.label("message").caption(), " ") << "no boss turn";
    EXPECT_EQ(b.backColor(), Colour{});
    EXPECT_FALSE(b.image("typeimg").visible());
    // The clock as shown just before the cut-in; later checks prove it never moves again.
    const std::string frozen = b.label("nokoritimeyou").caption();
    // The cut-in becomes visible at 4000 ms but stays empty until 4600.
    at(4000);
    EXPECT_TRUE(b.image("typeimg").visible());
    EXPECT_EQ(b.image("typeimg").picture(), nullptr) << "the cut-in shows nothing for its first 600 ms";
    at(4599);
    EXPECT_EQ(b.image("typeimg").picture(), nullptr);
    // Frame k shows from 4600 + 600k ms for 600 ms, so the last frame, 11, runs from 11200 to
    // 11799.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        at(4600 + 600 * frame);
        EXPECT_EQ(b.image("typeimg").picture(), library.image("typera", frame).picture());
        at(4600 + 600 * frame + 599);
        EXPECT_EQ(b.image("typeimg").picture(), library.image("typera", frame).picture());
    }
    // At 13200 the cut-in hides, the finishing blow of 9999 shows and the boss's portrait goes.
    // The banner follows 1 s later at 14200.
    at(13199);
    EXPECT_TRUE(b.image("typeimg").visible());
    EXPECT_TRUE(b.image("Image2").visible());
    at(13200);
    EXPECT_FALSE(b.image("typeimg").visible());
    EXPECT_TRUE(b.label("damageenemy").visible());
    EXPECT_EQ(b.label("damageenemy").caption(), "9999");
    EXPECT_FALSE(b.image("Image2").visible());
    at(14199);
    EXPECT_FALSE(b.button("Command5").visible());
    at(14200);
    EXPECT_TRUE(b.image("Image3").visible());
    EXPECT_TRUE(b.button("Command5").visible());
    EXPECT_FALSE(bossCommandsShown(sim));

    // The clock stopped with the cut-in: however long the player waits, no time-up.
    EXPECT_EQ(b.label("nokoritimeyou").caption(), frozen);
    // A million ms, far beyond any remaining clock, still leaves the battle on screen.
    sim.advance(1'000'000);
    ASSERT_EQ(sim.visibleScreens(), std::vector<std::string>{"bossbuttle"});
    EXPECT_EQ(b.label("nokoritimeyou").caption(), frozen);
    // Command5 moves on to the first epilogue and unloads both the battle and its picture library.
    sim.click("bossbuttle", "Command5");
    EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"mesareaepi1"});
    EXPECT_FALSE(sim.isLoaded("bossbuttle"));
    EXPECT_FALSE(sim.isLoaded("sozai"));
}

// Five open hits of 99 take the heroine from 480 to -15; she revives, and again the next time.
TEST(BossRevival, EveryKnockOutRevivesOnceWithTwoBoxes)
{
    Simulation sim(rinne::gameScreens());
    // Longer than eneturnwait4's interval: its tick must still not come round again under the boxes.
    sim.setMessageBoxDelay(5000);
    std::vector<std::string> hpUnderTheBoxes;
    // Records the hp caption at the moment each box opens, to show the knock-out value is on
    // screen under the boxes.
    sim.onMessageBox([&](const MessageBoxRecord&) { hpUnderTheBoxes.push_back(bossCaption(sim, "hp")); });
    enterBattle(sim);
    // Draw 95 of 100 charges the power to 3, which the revival must leave alone.
    exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{95, 100}} + bossStance);
    EXPECT_EQ(bossCaption(sim, "pow"), "3");
    for (int knockOut = 1; knockOut <= 2; ++knockOut) {
        SCOPED_TRACE(knockOut);
        // Four open hits of 99 take the heroine from 480 to 84 (480 - 4 × 99).
        for (int hit = 1; hit <= 4; ++hit)
            exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{0, 100}} + bossHits99);
        ASSERT_EQ(bossCaption(sim, "hp"), "84");
        // Each earlier round left exactly two boxes, and this round has opened none yet.
        ASSERT_EQ(sim.messageBoxes().size(), 2u * (knockOut - 1));

        // The fifth hit: 84 - 99 = -15, the knock-out.
        sim.random().queueDraws(std::vector<ScriptedDraw>{{0, 100}} + bossHits99);
        sim.click("bossbuttle", chargeCommand);
        // Line, charge, boss turn: the hit lands 3 + 2 + 1 + 2 + 1 s after the click; the boxes open there.
        sim.advance(9000);
        ASSERT_EQ(sim.messageBoxes().size(), 2u * knockOut);
        // The boxes accumulate across rounds; this round's pair are the last two.
        const MessageBoxRecord& first = sim.messageBoxes()[2 * knockOut - 2];
        const MessageBoxRecord& second = sim.messageBoxes()[2 * knockOut - 1];
        EXPECT_EQ(first.title, "復活っ！！");
        EXPECT_EQ(first.text, "「まだまだーーーーー！」");
        EXPECT_EQ(second.title, "・・・強い・・・！！");
        EXPECT_EQ(second.text, "「なにっ？復活だとっ！！」");
        // The second box opens the moment the first one closes.
        EXPECT_EQ(second.openedMs, first.closedMs);
        EXPECT_EQ(hpUnderTheBoxes.back(), "-15") << "hp shows the knock-out until the boxes are closed";
        // Once the boxes close, life is back at 480 and the power still stands at 3.
        EXPECT_EQ(bossCaption(sim, "hp"), "480");
        EXPECT_EQ(bossCaption(sim, "pow"), "3");
        sim.advance(1999);
        EXPECT_FALSE(bossCommandsShown(sim));
        sim.advance(1);
        EXPECT_TRUE(bossCommandsShown(sim)) << "2 s after the boxes";
        // Ten more seconds with no new box: one knock-out, one revival.
        sim.advance(10'000);
        EXPECT_EQ(sim.messageBoxes().size(), 2u * knockOut) << "one revival for one knock-out";
        EXPECT_EQ(sim.random().pending(), 0u);
    }
}

// The clock can run out wherever the battle waits, except during the finisher; it always ends on
// gameover2, cleanly.
TEST(BossTimeUp, EndsOnGameover2WhereverTheBattleWaits)
{
    struct Case {
        const char* what;
        std::function<void(Simulation&)> play; // leaves the battle waiting; the clock then runs out
    };
    // One hour in milliseconds, used as a box delay that outlasts the whole clock.
    constexpr std::int64_t hours = 3'600'000;
    const std::vector<Case> cases = {
        {"left alone from the load", [](Simulation&) {}},
        {"the special-attack box left open",
         [](Simulation& sim) {
             // With the box held open for an hour, the battle is still waiting on it when the 400
             // s below have passed.
             sim.setMessageBoxDelay(hours);
             sim.random().queueDraws({{50, 100}});
             sim.click("bossbuttle", specialCommand);
         }},
        {"the first revival box left open",
         [](Simulation& sim) {
             // The delay depends on the title, so only the first revival box is held open and
             // every other box closes at once.
             sim.setMessageBoxDelay([](const MessageBoxRecord& box) { return box.title == "復活っ！！" ? hours : 0; });
             for (int hit = 1; hit <= 4; ++hit)
                 exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{0, 100}} + bossHits99);
             sim.random().queueDraws(std::vector<ScriptedDraw>{{0, 100}} + bossHits99);
             sim.click("bossbuttle", chargeCommand);
         }},
        {"the victory display",
         [](Simulation& sim) {
             // Two specials of 800 at power zero (draw 1 of 100) total 1600, which beats the
             // default 900. The second ends the battle, so no boss draws follow it.
             exchange(sim, specialCommand, std::vector<ScriptedDraw>{{1, 100}, {99, 100}} + bossStance);
             exchange(sim, specialCommand, {{1, 100}, {99, 100}});
             ASSERT_TRUE(bossScreen(sim).button("Command5").visible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim(rinne::gameScreens());
        enterBattle(sim);
        c.play(sim);
        // 400 s is more than the 335 s the battle's design clock starts with.
        sim.advance(400'000);
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"gameover2"});
        // Only gameover2 stays loaded, so the battle and its library were unloaded on time-up.
        EXPECT_EQ(sim.loadedScreens(), std::vector<std::string>{"gameover2"}) << "the battle let the library go";
        for (const MessageBoxRecord& box : sim.messageBoxes())
            EXPECT_NE(box.title, "・・・強い・・・！！") << "no box from a battle that has ended";
    }
}

} // namespace
