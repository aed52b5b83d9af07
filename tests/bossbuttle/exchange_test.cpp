// Exchanges of the boss battle through the screen's buttons, with the draws scripted: what each
// command and each of the boss's actions leaves on the labels, and when each step of an exchange shows.

#include "support/boss_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

// Background colours the checks compare against: the default, the pink shown during the heroine's
// special attack, and one flash colour for each of the boss's three actions.
const Colour defaultColour{};
const Colour pink{Rgb{255, 192, 192}};
const Colour flashNormal{Rgb{255, 224, 192}};
const Colour flashStance{Rgb{192, 255, 255}};
const Colour flashSpecial{Rgb{255, 0, 0}};

// One battle against a boss of 900, exchange after exchange; the labels after each.
TEST(BossExchanges, OneBattleExchangeByExchange)
{
    // One exchange: the command clicked, the draws queued for it in the order they are taken, and
    // the captions expected once the commands are back.
    struct Step {
        const char* what;
        const char* command;
        std::vector<ScriptedDraw> draws;
        const char* damageenemy; // nullptr: no blow this exchange
        const char* damage;      // nullptr: no hit this exchange
        const char* hp;
        const char* pow;
    };
    // Each step starts from the state the one before left. Hp runs 421 (480 - 59), 321 (421 -
    // 100), 321, 171 (321 - 150), 171, 171, 131 (171 - 40), 131 and 105 (131 - 26). Pow runs 1, 1,
    // 1, 4 (1 + 3), 0, 0, 2, 2, 0, 0.
    const std::vector<Step> steps = {
        {"charge +1; the boss takes its stance", chargeCommand, {{0, 100}, {0, 10}}, nullptr, nullptr, "480", "1"},
        {"a 50 swing hits; the charged boss attacks, open factor 6",
         attackCommand,
         {{0, 3}, {49, 100}, {9, 10}, {20, 100}, {49, 50}, {0, 3}},
         "50",
         "59",
         "421",
         "1"},
        {"guard; still charged, the boss's special attack is halved to even",
         guardCommand,
         {{1, 10}, {15, 100}, {49, 50}, {2, 3}},
         nullptr,
         "100",
         "321",
         "1"},
        {"charge +3; the boss, no longer charged, takes its stance again",
         chargeCommand,
         {{95, 100}, {3, 10}},
         nullptr,
         nullptr,
         "321",
         "4"},
        {"charge +2; the boss's special attack hits the open heroine and breaks her power",
         chargeCommand,
         {{75, 100}, {0, 10}, {99, 100}, {0, 50}, {1, 3}},
         nullptr,
         "150",
         "171",
         "0"},
        {"a 100 swing misses; the boss's normal attack misses",
         attackCommand,
         {{1, 3}, {30, 100}, {4, 10}, {19, 100}, {10, 50}},
         "0",
         "0",
         "171",
         "0"},
        {"charge +2; stance", chargeCommand, {{94, 100}, {0, 10}}, nullptr, nullptr, "171", "2"},
        {"special at 2 hits for 50, the power kept; the boss's special is guarded by it",
         specialCommand,
         {{99, 100}, {4, 100}, {0, 10}, {15, 100}, {49, 50}, {0, 3}},
         "50",
         "40",
         "131",
         "2"},
        {"special at 2 again, the power used up; the boss misses",
         specialCommand,
         {{0, 100}, {5, 100}, {4, 10}, {0, 100}, {0, 50}},
         "50",
         "0",
         "131",
         "0"},
        {"guard; a guarded hit of 51 at half is 26",
         guardCommand,
         {{9, 10}, {99, 100}, {1, 50}, {2, 3}},
         nullptr,
         "26",
         "105",
         "0"},
    };
    Simulation sim(rinne::gameScreens());
    // life900 scripts the boss's life. The heroine starts at the 480 that the layout's hp label
    // shows.
    enterBattle(sim, life900);
    std::string lastBlow, lastHit;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        exchange(sim, s.command, s.draws);
        // ASSERT rather than EXPECT: if an exchange leaves the commands hidden, every later step
        // would click a hidden button and its checks would mean nothing.
        ASSERT_TRUE(bossCommandsShown(sim));
        // The blow and hit labels keep their last caption between exchanges, so a step with
        // nullptr carries the previous value forward instead of expecting an empty caption.
        if (s.damageenemy)
            lastBlow = s.damageenemy;
        if (s.damage)
            lastHit = s.damage;
        EXPECT_EQ(bossCaption(sim, "damageenemy"), lastBlow);
        EXPECT_EQ(bossCaption(sim, "damage"), lastHit);
        EXPECT_EQ(bossCaption(sim, "hp"), s.hp);
        EXPECT_EQ(bossCaption(sim, "pow"), s.pow);
        // The hit number hides 1.5 s after it shows, and the commands return 2 s after the hit, so
        // it must already be gone here.
        EXPECT_FALSE(bossScreen(sim).label("damage").visible())
            << "the hit's number is gone before the commands return";
        // Every flash, the boss's and the pink of a special, has ended before the commands return.
        EXPECT_EQ(bossScreen(sim).backColor(), defaultColour);
    }
}

// Draw 95 of 100 adds 3 and draw 80 adds 2, so the power runs 3, 6, 9, 11. A draw of 99 then
// reaches the cap of 12, and a draw of 0 still leaves 12.
TEST(BossExchanges, PowerIsCappedAtTwelve)
{
    Simulation sim(rinne::gameScreens());
    enterBattle(sim);
    // The first charge meets bossStance and the later ones bossMisses, so the heroine's life never
    // gets in the way of the charges.
    exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{95, 100}} + bossStance);
    for (const std::int32_t r : {95, 95, 80}) // 6, 9, 11
        exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{r, 100}} + bossMisses);
    EXPECT_EQ(bossCaption(sim, "pow"), "11");
    exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{99, 100}} + bossMisses);
    EXPECT_EQ(bossCaption(sim, "pow"), "12");
    exchange(sim, chargeCommand, std::vector<ScriptedDraw>{{0, 100}} + bossMisses);
    EXPECT_EQ(bossCaption(sim, "pow"), "12");
}

// At power 0 the special attack is a long shot: 800 for draws 0 and 1 of 100, 20 otherwise.
TEST(BossExchanges, SpecialAttackAtPowerZero)
{
    // Each draw gets its own fresh battle, so the two results share neither power nor the boss's
    // life.
    for (const auto& [r, blow] : std::vector<std::pair<std::int32_t, const char*>>{{1, "800"}, {2, "20"}}) {
        SCOPED_TRACE(r);
        Simulation sim(rinne::gameScreens());
        enterBattle(sim);
        exchange(sim, specialCommand, std::vector<ScriptedDraw>{{r, 100}, {99, 100}} + bossStance);
        EXPECT_EQ(bossCaption(sim, "damageenemy"), blow);
        // The default boss life is 900; 800 leaves it standing, so the boss turn runs and the
        // commands come back.
        ASSERT_TRUE(bossCommandsShown(sim)) << "900 is not beaten by " << blow;
    }
}

// The example exchange: a normal attack, then the boss's normal attack, second by second.
TEST(BossExchanges, NormalAttackExchangeTimeline)
{
    Simulation sim(rinne::gameScreens());
    enterBattle(sim);
    // Six draws in the order the exchange takes them: two for the heroine's attack, then four for
    // the boss's turn. The pending() check at the end proves all six were taken.
    sim.random().queueDraws({{2, 3}, {0, 100}, {9, 10}, {50, 100}, {49, 50}, {1, 3}});
    sim.click("bossbuttle", attackCommand);
    Screen& b = bossScreen(sim);
    std::int64_t t = 0;
    // at() takes a time measured from the click and advances only the difference, so each check
    // reads as the moment it describes.
    auto at = [&](std::int64_t ms) {
        sim.advance(ms - t);
        t = ms;
    };
    EXPECT_FALSE(bossCommandsShown(sim)) << "all four commands go at the click";
    EXPECT_FALSE(b.button("Command4").visible());
    // Checks one millisecond apart pin each edge: the line shows at 400 ms and is cleared 1.5 s
    // later at 1900.
    at(399);
    EXPECT_EQ(b.label("message").caption(), "");
    at(400);
    EXPECT_EQ(b.label("message").caption(), "通常攻撃っ！！");
    at(1899);
    EXPECT_EQ(b.label("message").caption(), "通常攻撃っ！！");
    at(1900);
    EXPECT_EQ(b.label("message").caption(), " ");
    at(2999);
    EXPECT_FALSE(b.label("damageenemy").visible());
    // The blow of 20 shows at 3000 ms and hides 1.5 s later at 4500.
    at(3000);
    EXPECT_TRUE(b.label("damageenemy").visible());
    EXPECT_EQ(b.label("damageenemy").caption(), "20");
    at(4499);
    EXPECT_TRUE(b.label("damageenemy").visible());
    at(4500);
    EXPECT_FALSE(b.label("damageenemy").visible());
    at(5399);
    EXPECT_EQ(b.label("message").caption(), " ");
    // The boss's line comes at 5400, and its flash runs from 6000 to 8000, the 2 s of a normal
    // attack.
    at(5400);
    EXPECT_EQ(b.label("message").caption(), "通常攻撃を行ってきた");
    at(5999);
    EXPECT_EQ(b.backColor(), defaultColour);
    at(6000);
    EXPECT_EQ(b.backColor(), flashNormal);
    at(6900);
    EXPECT_EQ(b.label("message").caption(), " ");
    at(7999);
    EXPECT_EQ(b.backColor(), flashNormal);
    at(8000);
    EXPECT_EQ(b.backColor(), defaultColour);
    // The hit shows at 9000: 99, taking hp from 480 to 381. It hides by 10999, and the commands
    // return at 11000.
    at(8999);
    EXPECT_FALSE(b.label("damage").visible());
    EXPECT_EQ(b.label("hp").caption(), "480");
    at(9000);
    EXPECT_TRUE(b.label("damage").visible());
    EXPECT_EQ(b.label("damage").caption(), "99");
    EXPECT_EQ(b.label("hp").caption(), "381");
    at(10999);
    EXPECT_FALSE(bossCommandsShown(sim));
    EXPECT_FALSE(b.label("damage").visible()) << "hidden 1.5 s after the hit";
    at(11000);
    for (const char* command : {chargeCommand, attackCommand, guardCommand, specialCommand})
        EXPECT_TRUE(b.button(command).visible()) << command;
    EXPECT_EQ(sim.random().pending(), 0u);
}

// After a guard the boss's turn starts at once (2 s); each action flashes its colour for its own time.
TEST(BossExchanges, BossFlashByAction)
{
    // One action of the boss: the draws for its turn, the line it shows, its flash colour and how
    // long the flash lasts.
    struct Case {
        const char* what;
        std::vector<ScriptedDraw> draws; // the second exchange's boss turn; the first makes the boss charged
        const char* line;
        Colour colour;
        std::int64_t flashMs;
    };
    // The flash lasts 2000 ms for a normal attack, 1000 for a stance and 3000 for a special
    // attack.
    const std::vector<Case> cases = {
        {"normal attack", bossMisses, "通常攻撃を行ってきた", flashNormal, 2000},
        {"stance", {{0, 10}}, "敵は構えている", flashStance, 1000},
        {"special attack", {{0, 10}, {0, 100}, {0, 50}}, "特殊攻撃を仕掛けてきた", flashSpecial, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim(rinne::gameScreens());
        enterBattle(sim);
        // A stance first for the special attack (only a charged boss uses it); a normal turn otherwise.
        exchange(sim, guardCommand, c.colour == flashSpecial ? bossStance : bossMisses);
        // Draws are queued and the click made separately, so the times below count from the click
        // itself.
        sim.random().queueDraws(c.draws);
        sim.click("bossbuttle", guardCommand);
        Screen& b = bossScreen(sim);
        // The boss's line is up 2400 ms after the click, and its flash starts at 3000. The
        // commands return 3000 ms after the flash ends; for a stance the flash runs 3000 to 4000
        // and the commands return at 7000.
        sim.advance(2400);
        EXPECT_EQ(b.label("message").caption(), c.line);
        sim.advance(599);
        EXPECT_EQ(b.backColor(), defaultColour);
        sim.advance(1);
        EXPECT_EQ(b.backColor(), c.colour);
        sim.advance(c.flashMs - 1);
        EXPECT_EQ(b.backColor(), c.colour);
        sim.advance(1);
        EXPECT_EQ(b.backColor(), defaultColour);
        sim.advance(2999);
        EXPECT_FALSE(bossCommandsShown(sim));
        sim.advance(1);
        EXPECT_TRUE(bossCommandsShown(sim)) << "2 s wait, 1 s, the flash, 1 s, 2 s";
        // No draw is left over, so each case's boss turn took exactly the draws listed.
        EXPECT_EQ(sim.random().pending(), 0u);
    }
}

// The box comes first; the window turns pink once it is closed, the line follows 400 ms after that.
TEST(BossExchanges, SpecialAttackBoxAndPinkBackground)
{
    Simulation sim(rinne::gameScreens());
    enterBattle(sim);
    // The box stays open for 5 s of simulated time. The callback reads the background while the
    // box is open, and it must still be the default there.
    sim.setMessageBoxDelay(5000);
    // Starts at a colour other than the default, so the later check fails if the callback never
    // runs.
    Colour colourUnderTheBox{Rgb{1, 2, 3}};
    sim.onMessageBox([&](const MessageBoxRecord&) { colourUnderTheBox = bossScreen(sim).backColor(); });
    // At power zero, draws 2 and 99 of 100 give a blow of 20 (see SpecialAttackAtPowerZero).
    // bossStance keeps the boss from hitting back.
    sim.random().queueDraws(std::vector<ScriptedDraw>{{2, 100}, {99, 100}} + bossStance);
    sim.click("bossbuttle", specialCommand);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].title, "バトル");
    EXPECT_EQ(sim.messageBoxes()[0].text, "特殊攻撃、発動！！！");
    EXPECT_EQ(colourUnderTheBox, defaultColour);
    Screen& b = bossScreen(sim);
    EXPECT_EQ(b.backColor(), pink);
    EXPECT_FALSE(bossCommandsShown(sim));
    // The line follows 400 ms after the box closes. The pink lasts until 3000 ms (400 + 2599 + 1),
    // when the blow of 20 shows.
    sim.advance(400);
    EXPECT_EQ(b.label("message").caption(), "リンネは特殊攻撃を仕掛けた");
    sim.advance(2599);
    EXPECT_EQ(b.backColor(), pink);
    sim.advance(1);
    EXPECT_EQ(b.backColor(), defaultColour);
    EXPECT_EQ(b.label("damageenemy").caption(), "20");
}

// A blow that takes the boss to exactly 0 wins; its portrait goes at once, no boss turn follows, and
// 1 s later the banner and the way on appear. The clock still runs there and can still run out.
TEST(BossExchanges, ExactlyZeroLifeWins)
{
    // A battle brought by the `before` exchanges to a boss life that the last command's blow takes
    // exactly to 0.
    struct Case {
        const char* what;
        std::int32_t lifeDraw;
        std::vector<std::pair<const char*, std::vector<ScriptedDraw>>> before;
        const char* lastCommand;
        std::vector<ScriptedDraw> lastDraws;
    };
    // First case: the power goes 3, 6, 7 before the special (95 adds 3, 0 adds 1). Second case:
    // four swings of 100 leave 100 of 500 for the fifth.
    const std::vector<Case> cases = {
        {"a special attack of 777 on 777",
         life777,
         {{chargeCommand, std::vector<ScriptedDraw>{{95, 100}} + bossStance},
          {chargeCommand, std::vector<ScriptedDraw>{{95, 100}} + bossMisses},
          {chargeCommand, std::vector<ScriptedDraw>{{0, 100}} + bossMisses}},
         specialCommand,
         {{76, 100}, {99, 100}}},
        {"five swings of 100 on 500",
         life500,
         {{attackCommand, std::vector<ScriptedDraw>{{1, 3}, {0, 100}} + bossMisses},
          {attackCommand, std::vector<ScriptedDraw>{{1, 3}, {29, 100}} + bossMisses},
          {attackCommand, std::vector<ScriptedDraw>{{1, 3}, {10, 100}} + bossMisses},
          {attackCommand, std::vector<ScriptedDraw>{{1, 3}, {20, 100}} + bossMisses}},
         attackCommand,
         {{1, 3}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Simulation sim(rinne::gameScreens());
        enterBattle(sim, c.lifeDraw);
        for (const auto& [command, draws] : c.before)
            exchange(sim, command, draws);
        // ASSERT: if a setup exchange went wrong, the timed checks after the last click would test
        // the wrong state.
        ASSERT_TRUE(bossCommandsShown(sim));
        Screen& b = bossScreen(sim);
        sim.random().queueDraws(c.lastDraws);
        sim.click("bossbuttle", c.lastCommand);
        // The blow and the portrait's removal land together, 3000 ms after the click.
        sim.advance(2999);
        EXPECT_TRUE(b.image("Image2").visible());
        sim.advance(1);
        EXPECT_FALSE(b.image("Image2").visible()) << "the boss's portrait goes with the blow";
        // Nothing is pending, since no boss turn followed to take draws.
        EXPECT_EQ(sim.random().pending(), 0u);
        // The banner and Command5 appear 1000 ms after the blow.
        sim.advance(999);
        EXPECT_FALSE(b.image("Image3").visible());
        sim.advance(1);
        EXPECT_TRUE(b.image("Image3").visible());
        EXPECT_TRUE(b.button("Command5").visible());
        // Ten seconds of once-a-second checks that no boss turn, flash or hit ever follows the
        // win.
        for (int second = 0; second < 10; ++second) {
            sim.advance(1000);
            EXPECT_EQ(b.label("message").caption(), " ") << "no boss line";
            EXPECT_EQ(b.backColor(), defaultColour) << "no flash";
            EXPECT_FALSE(b.label("damage").visible()) << "no hit";
            EXPECT_FALSE(bossCommandsShown(sim));
        }
        // number() reads the clock label as a number; one tick later it must be one less.
        const double left = b.label("nokoritimeyou").number();
        sim.advance(1000);
        EXPECT_EQ(b.label("nokoritimeyou").number(), left - 1) << "the clock runs on the victory display";
        // left ticks reach zero, and one more tick hands over, as the clock tests show.
        sim.advance(static_cast<std::int64_t>(left + 1) * 1000);
        EXPECT_EQ(sim.visibleScreens(), std::vector<std::string>{"gameover2"});
    }
}

} // namespace
