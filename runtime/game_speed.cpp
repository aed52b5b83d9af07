/*
 * Checks a speed factor on construction against the class's limits, and names the range "1 to 100"
 * when it refuses one.
 */
#include "runtime/game_speed.h"

#include "runtime/check.h"
#include "runtime/conversions.h"

namespace rt {

std::string GameSpeed::range()
{
    return numberText(slowest) + " to " + numberText(fastest);
}

GameSpeed::GameSpeed(double factor) : m_factor(factor)
{
    RT_CHECK(allows(factor), "speed %g is not %s", factor, range().c_str());
}

} // namespace rt
