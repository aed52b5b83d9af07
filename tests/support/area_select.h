#pragma once
// Into the area select the way a player finds it: the title clicked ten times, "続きから", then a warp
// button. The simulation must have been started on the title.

#include "runtime/sim/simulation.h"

#include <string_view>

namespace testing_support {

inline void warpFromTheTitle(rt::Simulation& sim, std::string_view warpButton)
{
    for (int i = 0; i < 10; ++i)
        sim.click("maintitle", "Label1");
    sim.click("maintitle", "Command2");
    sim.click("warpzone", warpButton);
}

} // namespace testing_support
