#pragma once
// Plays the addition fight the way a player does, on the simulation host: bridges are scripted digit
// by digit before they are built, keys are pressed by clicking them, and the board is read from the
// pictures it shows.

#include "app/screen_list.h"
#include "runtime/picture.h"
#include "runtime/sim/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace bridge_testing {

constexpr int squareCount = 43;
constexpr int heroineAtStart = -1;
constexpr int titleCardMs = 2500;
constexpr int keysAfterBuildMs = 3000;

// Digits for every square: those given, then 7s.
inline std::vector<int> bridgeOf(std::vector<int> digits)
{
    digits.resize(squareCount, 7);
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

class BridgeDriver {
public:
    // Scripts the first bridge; the screen is entered by start() or from another screen.
    explicit BridgeDriver(const std::vector<int>& firstBridge) { queueBridge(firstBridge); }

    void start() { sim.start("purasufight"); }
    rt::Screen& game() { return sim.screen("purasufight"); }

    // The draws of the next bridge: for each square the lowest draw 0..99 that gives its digit.
    void queueBridge(const std::vector<int>& digits)
    {
        static constexpr std::array<int, 10> lowestDrawOf = {-1, 0, 3, 7, 17, 23, 26, 41, 66, 90};
        const std::vector<int> all = bridgeOf(digits);
        for (int d : all)
            sim.random().queueDraw(lowestDrawOf.at(d), 100);
    }

    void waitForKeys()
    {
        sim.advance(keysAfterBuildMs);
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
        int shown = 0;
        for (int k = 0; k < 10; ++k)
            shown += game().button("numbutton", k).visible() ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 10) << "the keys come and go together";
        return shown == 10;
    }

    // The digit a square's picture bears, 0 for the red square of a broken one.
    int digitShown(int square)
    {
        const rt::Picture shown = game().image("masuimg", square).picture();
        if (shown == rt::picture("sozai_redimg"))
            return 0;
        for (int d = 1; d <= 9; ++d) {
            if (shown == rt::picture("sozai_purapane_" + std::to_string(d - 1)))
                return d;
        }
        ADD_FAILURE() << "square " << square << " shows no panel";
        return -1;
    }

    // Where the heroine is drawn: a square, or the start; every other place must be empty.
    int heroinePlace()
    {
        const rt::Picture heroine = rt::picture("sozai_rinneimg");
        std::vector<int> places;
        if (game().image("Image1").picture() == heroine)
            places.push_back(heroineAtStart);
        else
            EXPECT_EQ(game().image("Image1").picture(), nullptr);
        for (int s = 0; s < squareCount; ++s) {
            const rt::Picture shown = game().image("popimg", s).picture();
            if (shown == heroine)
                places.push_back(s);
            else
                EXPECT_EQ(shown, nullptr) << "popimg(" << s << ")";
        }
        EXPECT_EQ(places.size(), 1u) << "the heroine is drawn once";
        return places.empty() ? -2 : places.front();
    }

    rt::Simulation sim{rinne::gameScreens()};
};

} // namespace bridge_testing
