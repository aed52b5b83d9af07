#pragma once
// A small configurable screen for runtime tests: a few controls, timers whose ticks run test code,
// and hooks for formLoad and formUnload.

#include "runtime/screen.h"
#include "runtime/screen_manager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class TestScreen : public rt::Screen {
public:
    TestScreen(rt::ScreenManager& manager, std::string name, const rt::Layout& layout)
        : Screen(manager, std::move(name), rt::WindowDesign{"test", 300, 200, rt::Border::Fixed, {}}, layout)
    {
    }
    std::function<void(TestScreen&)> onLoad;
    std::function<void(TestScreen&)> onUnload;
    void formLoad() override
    {
        if (onLoad)
            onLoad(*this);
    }
    void formUnload() override
    {
        if (onUnload)
            onUnload(*this);
    }
};

// A screen entry whose factory builds a TestScreen and lets the test wire it up.
inline rt::ScreenEntry testEntry(std::string name, rt::Layout layout, std::function<void(TestScreen&)> wire = {})
{
    return {name, rt::ScreenKind::Game,
            [name, layout, wire](rt::ScreenManager& manager) -> std::unique_ptr<rt::Screen> {
                auto screen = std::make_unique<TestScreen>(manager, name, layout);
                if (wire)
                    wire(*screen);
                return screen;
            }};
}

} // namespace testing_support
