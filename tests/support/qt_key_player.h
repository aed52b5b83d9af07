#pragma once
// Keys sent as a keyboard sends them, to the widget Qt gives the focus to in the game's window (the
// window itself while none has it): arrows toward a control while they bring the focus nearer, Tab for
// the rest, then Enter (Shift+Enter for a double click). Checks after every key that Qt's focus is on
// the widget of the game's focus, as assistive technology must see it.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "runtime/screen.h"
#include "runtime/screen_manager.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

struct QtKeyPlayer {
    qthost::QtHost& host;

    void key(rt::Screen& screen, Qt::Key qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const std::string name = screen.name();
        qthost::GameWindow* window = host.window(screen);
        ASSERT_NE(window, nullptr);
        QWidget* to = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(to, qtKey, mods);
        // The key may have handed over: look the screen up again.
        rt::Screen* still = host.manager().loaded(name);
        if (still != &screen || !host.window(screen))
            return;
        const auto& stop = screen.keyFocus().stop();
        if (stop && stop->control) {
            EXPECT_EQ(host.window(screen)->focusWidget(), host.widget(*stop->control))
                << "Qt's focus follows the game's";
        }
    }
    bool focusedOn(rt::Screen& screen, const rt::Control* want)
    {
        const auto& stop = screen.keyFocus().stop();
        return stop && stop->control == want;
    }
    // `want` nullptr: the window itself.
    void reach(rt::Screen& screen, const rt::Control* want)
    {
        for (int step = 0; step < 16 && want && !focusedOn(screen, want); ++step) {
            const auto& stop = screen.keyFocus().stop();
            if (!stop || !stop->control)
                break;
            const rt::Rect here = stop->control->rect();
            const rt::Rect goal = want->rect();
            const long before = std::labs(goal.left - here.left) + std::labs(goal.top - here.top);
            const int dx = goal.left - here.left, dy = goal.top - here.top;
            key(screen, std::abs(dx) >= std::abs(dy) ? (dx > 0 ? Qt::Key_Right : Qt::Key_Left)
                                                     : (dy > 0 ? Qt::Key_Down : Qt::Key_Up));
            const auto& now = screen.keyFocus().stop();
            if (!now || !now->control ||
                std::labs(goal.left - now->control->left()) + std::labs(goal.top - now->control->top()) >= before)
                break;
        }
        for (int tab = 0; tab < 100 && !focusedOn(screen, want); ++tab)
            key(screen, Qt::Key_Tab);
        ASSERT_TRUE(focusedOn(screen, want)) << screen.name() << ": " << (want ? want->displayName() : "the window");
    }
    void press(rt::Screen& screen, rt::Control* want, bool twice = false)
    {
        reach(screen, want);
        if (::testing::Test::HasFatalFailure())
            return;
        key(screen, Qt::Key_Return, twice ? Qt::ShiftModifier : Qt::NoModifier);
    }
};

} // namespace testing_support
