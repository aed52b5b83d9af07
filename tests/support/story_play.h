#pragma once
// Playing a message screen by clicks, the way an impatient player does: each click on the window
// shows one line whole, NEXT PAGE turns the page.

#include "runtime/sim/simulation.h"
#include "story/story_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The twelve line captions of the page on show.
inline std::vector<std::string> pageCaptions(rt::Simulation& sim, std::string_view screen)
{
    std::vector<std::string> captions;
    for (int i = 0; i < rinne::pageSlots; ++i)
        captions.push_back(sim.screen(screen).label("meslabel1", i).caption());
    return captions;
}

// The filled line captions of the page on show, top to bottom, up to the first empty label.
inline std::vector<std::string> shownLines(rt::Simulation& sim, std::string_view screen)
{
    std::vector<std::string> lines;
    for (const std::string& caption : pageCaptions(sim, screen)) {
        if (caption.empty())
            break;
        lines.push_back(caption);
    }
    return lines;
}

// A point of bare window on every message screen: left of the line labels, above the buttons.
constexpr int backgroundXPx = 4;
constexpr int backgroundYPx = 440;

// Clicks through the whole text and stops once the screen waits at its end (final button shown, or
// picture ending under way). Returns the lines of each page as they stood when the page ended.
inline std::vector<std::vector<std::string>> clickThroughText(rt::Simulation& sim, std::string_view screen)
{
    std::vector<std::vector<std::string>> pages;
    for (int click = 0; click <= rinne::storyCapacity; ++click) {
        sim.clickAt(screen, backgroundXPx, backgroundYPx);
        rt::Screen& shown = sim.screen(screen);
        if (shown.button("Command2").visible()) {
            pages.push_back(shownLines(sim, screen));
            sim.click(screen, "Command2");
        } else if (!shown.timer("messagewaittimer").isEnabled()) {
            pages.push_back(shownLines(sim, screen));
            return pages;
        }
    }
    ADD_FAILURE() << screen << " never reached the end of its text";
    return pages;
}

// Through the text and on through the final button.
inline void playStoryScreen(rt::Simulation& sim, std::string_view screen)
{
    clickThroughText(sim, screen);
    ASSERT_TRUE(sim.screen(screen).button("Command1").visible()) << screen;
    sim.click(screen, "Command1");
}

} // namespace testing_support
