#pragma once
// The finisher, called by the twentieth guard instead of the boss's turn: the clock stops for good, a
// cut-in plays its twelve frames, and a blow of 9999 that no boss survives follows.
//
//   typezyunbi    4000 ms  the clock stops; the cut-in shows, still empty; starts typehyozi
//   typehyozi      600 ms  twelve ticks, one frame each; then enables typedelewait
//   typedelewait  2000 ms  the cut-in goes, the blow lands

#include "flow/picture_library.h"
#include "runtime/controls.h"

#include <functional>

namespace rinne::boss {

class FinisherCutIn {
public:
    struct Timers {
        rt::Timer& typezyunbi;
        rt::Timer& typehyozi;
        rt::Timer& typedelewait;
    };
    struct Steps {
        std::function<PictureLibrary&()> library;
        std::function<void()> stopClock;
        std::function<void()> strike;
    };
    FinisherCutIn(rt::Image& cutIn, Timers timers, Steps steps);

    void start() { m_first.setEnabled(true); }

private:
    rt::Image& m_cutIn;
    rt::Timer& m_first;
    Steps m_steps;
};

} // namespace rinne::boss
