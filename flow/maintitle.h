#pragma once
// The title screen. It starts a new run, and hides the way into the area select: ten clicks on the
// title reveal "続きから" (the last epilogue tells the player so).

#include "runtime/screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rinne {

class Maintitle : public rt::Screen {
public:
    explicit Maintitle(rt::ScreenManager& manager);
    static std::vector<std::string> exits() { return {newRun, areaSelect}; }
    void formLoad() override;

private:
    static constexpr const char* newRun = "mesarea1";
    static constexpr const char* areaSelect = "warpzone";
    static constexpr int clicksToReveal = 10;
    std::int16_t titleClicks = 0;
};

} // namespace rinne
