#pragma once
// A premium throw saved from the dobon: two rescue pictures in turn, a pause, then the key. The screen
// has stopped the clock and shut the buttons before it starts; `keyGot` is the end of it.

#include "runtime/screen.h"

#include <functional>

namespace rinne {

class RescueSequence {
public:
    RescueSequence(rt::Screen& screen, std::function<void()> keyGot);

    void start();

private:
    rt::Image& firstPicture;  // Image5
    rt::Image& secondPicture; // Image6
    rt::Timer& puremia;
};

} // namespace rinne
