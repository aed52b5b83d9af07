#pragma once
// The battle's one-line message: every line (the heroine's for her command, the boss's for its action)
// appears a moment after its cause and is wiped 1.5 s later, long before the next line can come.
//
//   turntimer     400 ms  shows the line; enables mesdeletimer
//   mesdeletimer 1500 ms  wipes it

#include "runtime/controls.h"

#include <string>

namespace rinne::boss {

class MessageLine {
public:
    MessageLine(rt::Label& message, rt::Timer& turntimer, rt::Timer& mesdeletimer);

    void say(std::string line);
    void reset() { m_pending.clear(); }

private:
    rt::Label& m_message;
    rt::Timer& m_showTimer;
    std::string m_pending;
};

} // namespace rinne::boss
