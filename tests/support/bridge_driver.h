#pragma once
// The addition bridge on the simulation host, seen as a player sees it: the readers below tell from
// the window which digit each square bears, where the heroine stands and whether the keys are up
// (purasufight_player.h plays by them); BridgeDriver scripts bridges digit by digit before they are
// built, presses keys by clicking them, and holds the window to what one bridge at a time may show.

#include "app/screen_list.h"
#include "games/purasufight/bridge_rules.h"
#include "runtime/sim/simulation.h"
#include "support/library_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

namespace addition_bridge {

using rinne::purasufight::atStart;
using rinne::purasufight::squareCount;
constexpr int ladderSquare = rinne::purasufight::shortcutSquare;
constexpr int keyCount = 10;
constexpr int nowhere = -2;
constexpr int brokenDigit = 0;
constexpr int noDigit = -1;

// The digit 1..9 a square's picture bears, brokenDigit for the red square, noDigit for anything else.
inline int digitShown(rt::Screen& game, int square)
{
    const rt::Picture shown = game.image("masuimg", square).picture();
    if (shown == libraryPicture("redimg"))
        return brokenDigit;
    const std::optional<int> panel = libraryIndexOf(shown, "purapane", 9);
    return panel ? *panel + 1 : noDigit;
}

// Where the heroine is drawn first: atStart, a square, or nowhere.
inline int heroinePlace(rt::Screen& game)
{
    const rt::Picture heroine = libraryPicture("rinneimg");
    if (game.image("Image1").picture() == heroine)
        return atStart;
    for (int s = 0; s < squareCount; ++s) {
        if (game.image("popimg", s).picture() == heroine)
            return s;
    }
    return nowhere;
}

inline int keysVisible(rt::Screen& game)
{
    int shown = 0;
    for (int k = 0; k < keyCount; ++k)
        shown += game.button("numbutton", k).visible() ? 1 : 0;
    return shown;
}

inline bool keysShown(rt::Screen& game)
{
    return keysVisible(game) == keyCount;
}

inline bool anySquareBroken(rt::Screen& game)
{
    for (int s = 0; s < squareCount; ++s) {
        if (digitShown(game, s) == brokenDigit)
            return true;
    }
    return false;
}

constexpr int titleCardMs = 2500;
constexpr int keysAfterBuildMs = 3000;

// Digits for every square: those given, then 7s.
inline std::vector<int> bridgeOf(std::vector<int> digits)
{
    digits.resize(addition_bridge::squareCount, 7);
    return digits;
}

// The digit every square needs for a bridge whose running last digits are the given answers.
inline std::vector<int> answersFor(const std::vector<int>& digits)
{
    std::vector<int> answers;
    int sum = 0;
    for (int d : digits) {
        sum = (sum + d) % 10;
        answers.push_back(sum);
    }
    return answers;
}

} // namespace addition_bridge

class BridgeDriver {
public:
    // Scripts the first bridge; the screen is entered by start() or from another screen.
    explicit BridgeDriver(const std::vector<int>& firstBridge) { queueBridge(firstBridge); }

    void start() { sim.start("purasufight"); }
    rt::Screen& game() { return sim.screen("purasufight"); }

    // The draws of the next bridge: for each square the lowest draw that gives its digit.
    void queueBridge(const std::vector<int>& digits)
    {
        std::vector<rt::ScriptedDraw> draws;
        static constexpr std::array<int, 10> lowestDrawOf = {-1, 0, 3, 7, 17, 23, 26, 41, 66, 90};
        for (int d : addition_bridge::bridgeOf(digits))
            draws.push_back({lowestDrawOf.at(static_cast<std::size_t>(d)), rinne::purasufight::digitDrawRange});
        sim.random().queueDraws(draws);
    }

    void waitForKeys()
    {
        sim.advance(addition_bridge::keysAfterBuildMs);
        ASSERT_TRUE(keysShown()) << "no keys at " << sim.now() << " ms";
    }

    void press(int key) { sim.click("purasufight", "numbutton", key); }
    void answer(const std::vector<int>& keys)
    {
        for (int key : keys) {
            ASSERT_TRUE(keysShown()) << "no keys for " << key << " at " << sim.now() << " ms";
            press(key);
        }
    }

    bool keysShown()
    {
        const int shown = addition_bridge::keysVisible(game());
        EXPECT_TRUE(shown == 0 || shown == addition_bridge::keyCount) << "the keys come and go together";
        return shown == addition_bridge::keyCount;
    }

    // The digit a square's picture bears, 0 for the red square of a broken one.
    int digitShown(int square)
    {
        const int digit = addition_bridge::digitShown(game(), square);
        EXPECT_NE(digit, addition_bridge::noDigit) << "square " << square << " shows no panel";
        return digit;
    }

    // Where the heroine is drawn: a square, or the start; every other place must be empty.
    int heroinePlace()
    {
        const rt::Picture heroine = libraryPicture("rinneimg");
        const rt::Picture startPicture = game().image("Image1").picture();
        int drawn = startPicture == heroine ? 1 : 0;
        if (drawn == 0) {
            EXPECT_EQ(startPicture, nullptr) << "Image1";
        }
        for (int s = 0; s < addition_bridge::squareCount; ++s) {
            const rt::Picture shown = game().image("popimg", s).picture();
            if (shown == heroine)
                ++drawn;
            else
                EXPECT_EQ(shown, nullptr) << "popimg(" << s << ")";
        }
        EXPECT_EQ(drawn, 1) << "the heroine is drawn once";
        return addition_bridge::heroinePlace(game());
    }

    rt::Simulation sim{rinne::gameScreens()};
};

} // namespace testing_support
