#pragma once
// Playing a message screen by clicks, the way an impatient player does: each click on the window
// shows one line whole, NEXT PAGE turns the page. Free of GoogleTest, so that the benchmarks play the
// story screens the same way on the Qt host as the tests do on the simulation.

#include "runtime/controls.h"
#include "runtime/screen.h"
#include "story/story_page.h"

namespace testing_support {

// Clicks through the whole text and stops once the screen waits at its end (final button shown, or
// picture ending under way). The caller's host delivers the clicks: `clickWindow()` on the bare window,
// `clickButton(button)` on a button. `pageEnded()` is called as each page ends, the last one too.
// False when the text never reaches its end.
template <class ClickWindow, class ClickButton, class PageEnded>
bool clickThroughText(rt::Screen& story, ClickWindow clickWindow, ClickButton clickButton, PageEnded pageEnded)
{
    rt::CommandButton& nextPage = story.button("Command2");
    for (int click = 0; click <= rinne::storyCapacity; ++click) {
        clickWindow();
        if (nextPage.visible()) {
            pageEnded();
            clickButton(nextPage);
        } else if (!story.timer("messagewaittimer").isEnabled()) {
            pageEnded();
            return true;
        }
    }
    return false;
}

} // namespace testing_support
