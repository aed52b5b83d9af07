#include "games/bossbuttle/message_line.h"

#include "runtime/screen.h"
#include "runtime/timer_chain.h"

namespace rinne::boss {

namespace {
// The design wipes the line to one blank, not to an empty caption.
constexpr const char* blankLine = " ";
} // namespace

MessageLine::MessageLine(rt::Label& message, rt::Timer& turntimer, rt::Timer& mesdeletimer)
    : m_message(message), m_showTimer(turntimer)
{
    rt::chainOneShots({
        {turntimer, [this] { m_message.setCaption(m_pending); }},
        {mesdeletimer, [this] { m_message.setCaption(blankLine); }},
    });
}

void MessageLine::say(std::string line)
{
    m_pending = m_message.screen().translated(line);
    m_showTimer.setEnabled(true);
}

} // namespace rinne::boss
