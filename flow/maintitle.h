#pragma once
// The title screen. It starts a new run, and hides the way into the area select: ten clicks on the
// title reveal "続きから" (the last epilogue tells the player so).

#include "runtime/screen.h"

namespace rinne {

class Maintitle : public rt::Screen {
public:
    explicit Maintitle(rt::ScreenManager& manager);
    void formLoad() override;

private:
    static constexpr int clicksToReveal = 10;
    std::int16_t titleClicks = 0;
};

} // namespace rinne
