// Whole runs played by keys alone: the same players as the mouse's runs, with every click made by
// arrows, Tab and Enter on the simulation. Moving the focus takes no game time and touches no game state,
// so a run by keys must be the run by mouse exactly: the same boxes at the same moments, the same clock
// at the boss, the same ending.

#include "app/screen_list.h"
#include "runtime/keys.h"
#include "support/whole_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
using namespace rt;
using namespace testing_support;

std::vector<std::string> boxesOf(const Simulation& sim)
{
    std::vector<std::string> boxes;
    for (const MessageBoxRecord& box : sim.messageBoxes())
        boxes.push_back(box.screen + " " + box.title + ": " + box.text + " at " + std::to_string(box.openedMs));
    return boxes;
}

TEST(KeysRun, FromTheTitleToTheEndByKeysAloneIsTheMouseRun)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto byMouse = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        const RunResult mouse = playWholeRun(*byMouse, seed);
        auto byKeys = Simulation::seededAsTheGame(rinne::gameScreens(), seed);
        byKeys->playByKeys(true);
        const RunResult keys = playWholeRun(*byKeys, seed);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(byKeys->missedByKeys(), std::vector<std::string>{}) << "clicks the keyboard could not make";
        EXPECT_EQ(keys.ending, mouse.ending);
        EXPECT_EQ(keys.secondsAtBoss, mouse.secondsAtBoss);
        EXPECT_EQ(boxesOf(*byKeys), boxesOf(*byMouse));
        EXPECT_EQ(byKeys->now(), byMouse->now());
        std::printf("seed %llu by keys, ending %s: %d Tab, %d arrows, %d Enter, %d Shift+Enter\n",
                    static_cast<unsigned long long>(seed), keys.ending.c_str(), byKeys->keysPressed(Key::Next),
                    byKeys->keysPressed(Key::Left) + byKeys->keysPressed(Key::Right) + byKeys->keysPressed(Key::Up) +
                        byKeys->keysPressed(Key::Down),
                    byKeys->keysPressed(Key::Press), byKeys->keysPressed(Key::PressTwice));
    }
}

} // namespace
