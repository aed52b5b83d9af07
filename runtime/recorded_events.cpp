/*
 * Stores journal events as fixed-size records that point into a shared table of names and a
 * separate list of box titles and texts. push_back() numbers each screen and control name the
 * first time it is seen and keeps a box's strings aside. operator[] rebuilds the full JournalEvent
 * from those tables, so equality with a vector compares the rebuilt events one by one.
 */
#include "runtime/recorded_events.h"

#include "runtime/check.h"

#include <algorithm>
#include <limits>

namespace rt {

std::uint16_t RecordedEvents::nameNumber(const std::string& name)
{
    // A few hundred names at most (the screens and their controls), so a search is cheap enough.
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    if (found != m_names.end())
        return static_cast<std::uint16_t>(found - m_names.begin());
    // The check runs before the push, so the new name's number, which is the table's old size,
    // still fits in a uint16_t.
    RT_CHECK(m_names.size() <= std::numeric_limits<std::uint16_t>::max(),
             "a recording names only the screens and controls of the game");
    m_names.push_back(name);
    return static_cast<std::uint16_t>(m_names.size() - 1);
}

void RecordedEvents::push_back(const JournalEvent& event)
{
    Packed packed{.ms = event.ms,
                  .box = 0,
                  .index = event.index,
                  .screen = nameNumber(event.screen),
                  .control = nameNumber(event.control),
                  .kind = event.kind};
    if (event.kind == JournalKind::Box) {
        // A box's number is its place in m_boxes. Every other kind leaves box at 0 and must carry
        // no title or text.
        packed.box = static_cast<std::uint32_t>(m_boxes.size());
        m_boxes.emplace_back(event.title, event.text);
    } else {
        RT_CHECK(event.title.empty() && event.text.empty(), "only a box has a title and a text");
    }
    m_events.push_back(packed);
}

JournalEvent RecordedEvents::operator[](std::size_t i) const
{
    RT_CHECK(i < m_events.size(), "an event of the recording");
    const Packed& packed = m_events[i];
    JournalEvent event{.ms = packed.ms,
                       .kind = packed.kind,
                       .screen = m_names[packed.screen],
                       .control = m_names[packed.control],
                       .index = packed.index,
                       .title = {},
                       .text = {}};
    // Only a Box has strings to restore; every other kind comes back with an empty title and text,
    // as it was pushed.
    if (packed.kind == JournalKind::Box) {
        event.title = m_boxes[packed.box].first;
        event.text = m_boxes[packed.box].second;
    }
    return event;
}

std::int64_t RecordedEvents::msAt(std::size_t i) const
{
    RT_CHECK(i < m_events.size(), "an event of the recording");
    return m_events[i].ms;
}

bool operator==(const RecordedEvents& events, const std::vector<JournalEvent>& expected)
{
    // Events of different counts are never equal; otherwise the first event that differs decides.
    if (events.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (events[i] != expected[i])
            return false;
    }
    return true;
}

} // namespace rt
