#pragma once
// Playing a message screen by clicks on the simulation (tests/support/story_clicks.h), with the pages'
// lines as they stood.

#include "runtime/sim/simulation.h"
#include "support/story_clicks.h"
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
    const bool ended = clickThroughText(
        sim.screen(screen), [&] { sim.clickAt(screen, backgroundXPx, backgroundYPx); },
        [&](rt::CommandButton& button) { sim.click(screen, button.name()); },
        [&] { pages.push_back(shownLines(sim, screen)); });
    if (!ended)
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
