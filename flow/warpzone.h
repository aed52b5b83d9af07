#pragma once
// The area select: sixteen buttons that enter any story screen or game directly. Nothing is carried
// into the target, so a game starts its clock from its own design value.

#include "runtime/screen.h"

#include <string>
#include <vector>

namespace rinne {

class Warpzone : public rt::Screen {
public:
    explicit Warpzone(rt::ScreenManager& manager);
    // The sixteen warps in button order (warpbutton1 first), then the way back to the title.
    static std::vector<std::string> exits();
};

} // namespace rinne
