#pragma once
// A damage number that pops up beside whoever took the blow and goes 1.5 s later: `damageenemy` with
// `hyozidele` by the boss, `damage` with `hyozidele2` by the heroine.

#include "runtime/controls.h"

#include <cstdint>

namespace rinne::boss {

class DamagePopup {
public:
    DamagePopup(rt::Label& number, rt::Timer& hideTimer);

    void show(std::int16_t damage);

private:
    rt::Label& m_number;
    rt::Timer& m_hideTimer;
};

} // namespace rinne::boss
