#pragma once
// The events of a recording read back, held compactly. A whole run is tens of thousands of lines, nearly
// all timer ticks naming the same few screens and timers, and a replay keeps them all from its start to
// its end: as JournalEvents (four strings each) they took about twice what every picture of the screens
// shown at once takes. Here an event is a few numbers into a table of the names it uses, and a box's
// title and text are kept apart; an event becomes a JournalEvent again when it is asked for.

#include "runtime/journal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class RecordedEvents {
public:
    void push_back(const JournalEvent& event);

    std::size_t size() const { return m_events.size(); }
    bool empty() const { return m_events.empty(); }
    // The event as it was pushed; i must be below size().
    JournalEvent operator[](std::size_t i) const;
    std::int64_t msAt(std::size_t i) const;

    friend bool operator==(const RecordedEvents& events, const std::vector<JournalEvent>& expected);

private:
    struct Packed {
        std::int64_t ms;
        std::uint32_t box; // into m_boxes, for a Box
        std::int32_t index;
        std::uint16_t screen; // into m_names
        std::uint16_t control;
        JournalKind kind;
    };
    std::uint16_t nameNumber(const std::string& name);

    std::vector<Packed> m_events;
    std::vector<std::string> m_names{std::string()}; // the empty name is number 0
    std::vector<std::pair<std::string, std::string>> m_boxes;
};

} // namespace rt
