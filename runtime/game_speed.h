#pragma once
// How many times faster than real time the game's clock runs: --speed, a recording's "speed" line, and
// what each host turns its real clock into game time with. The game is played at 1; faster runs are
// for testing and for watching replays, and every interval, wait and tick shrinks alike.

#include <cmath>
#include <cstdint>
#include <string>

namespace rt {

class GameSpeed {
public:
    static constexpr double slowest = 1.0;
    static constexpr double fastest = 100.0;
    static bool allows(double factor) { return factor >= slowest && factor <= fastest; }
    // "1 to 100", for the line that refuses another factor.
    static std::string range();

    // A factor outside the range is a programming error: the command line and recordings refuse one.
    explicit GameSpeed(double factor);

    double factor() const { return m_factor; }
    // The game time that has passed after `realMs` of real time, in whole milliseconds.
    std::int64_t gameMs(double realMs) const { return static_cast<std::int64_t>(std::floor(realMs * m_factor)); }
    // The real time that `gameMs` of game time take.
    double realMs(double gameMs) const { return gameMs / m_factor; }

private:
    double m_factor;
};

} // namespace rt
