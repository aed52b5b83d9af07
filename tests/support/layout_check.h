#pragma once
// Holds a screen's controls against its design table: where each stands, what it says, whether it
// shows at load, and its font.

#include "runtime/screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct DesignedControl {
    const char* name;
    int index; // rt::notAnArray for a single control
    int xPx, yPx;
    int widthPx, heightPx; // 0: not given by the design
    std::optional<std::string> caption;
    bool visible;
    double points = 0; // 0: not checked
};

struct DesignedTimer {
    const char* name;
    int intervalMs;
    bool enabled;
    int index = rt::notAnArray;
};

// The screen's timers against the design, in row order: the order also decides which of two ticks due
// in the same millisecond runs first, so a row moved is a fault even with every value right. A timer
// its formLoad enables is named in `enabledByLoad`.
inline void expectTimers(rt::Screen& screen, const std::vector<DesignedTimer>& design,
                         const std::vector<std::string>& enabledByLoad = {})
{
    std::vector<std::string> rows;
    for (const rt::Control* control : screen.controls()) {
        if (control->kind() == rt::ControlKind::Timer)
            rows.push_back(control->displayName());
    }
    std::vector<std::string> designedRows;
    for (const DesignedTimer& d : design) {
        rt::Timer& timer = screen.timer(d.name, d.index);
        designedRows.push_back(timer.displayName());
        SCOPED_TRACE(timer.displayName());
        EXPECT_EQ(timer.interval(), d.intervalMs);
        const bool loadEnables =
            std::find(enabledByLoad.begin(), enabledByLoad.end(), timer.displayName()) != enabledByLoad.end();
        EXPECT_EQ(timer.isEnabled(), d.enabled || loadEnables);
    }
    EXPECT_EQ(rows, designedRows) << "the timer rows, in the order they tick when due together";
}

inline void expectWindow(const rt::Screen& screen, const char* caption, int widthPx, int heightPx, rt::Border border)
{
    EXPECT_EQ(screen.window().caption, caption);
    EXPECT_EQ(screen.window().clientWidthPx, widthPx);
    EXPECT_EQ(screen.window().clientHeightPx, heightPx);
    EXPECT_EQ(screen.window().border, border);
}

inline void expectLayout(rt::Screen& screen, const std::vector<DesignedControl>& design)
{
    for (const DesignedControl& d : design) {
        SCOPED_TRACE(testing::Message() << d.name << "(" << d.index << ")");
        rt::Control* control = screen.find(d.name, d.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->left(), rt::px(d.xPx));
        EXPECT_EQ(control->top(), rt::px(d.yPx));
        if (d.widthPx > 0) {
            EXPECT_EQ(control->width(), rt::px(d.widthPx));
            EXPECT_EQ(control->height(), rt::px(d.heightPx));
        }
        EXPECT_EQ(control->visible(), d.visible);
        if (auto* label = dynamic_cast<rt::Label*>(control)) {
            if (d.caption) {
                EXPECT_EQ(label->caption(), *d.caption);
            }
            if (d.points > 0) {
                EXPECT_DOUBLE_EQ(label->font().points, d.points);
            }
        }
        if (auto* button = dynamic_cast<rt::CommandButton*>(control); button && d.caption) {
            EXPECT_EQ(button->caption(), *d.caption);
        }
    }
}

} // namespace testing_support
