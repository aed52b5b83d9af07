#pragma once
// Plays a recording into a running game, on either host. The host brings its clock to each recorded
// input's time and asks for it to be delivered; the script, installed as the manager's journal, checks
// every event the game reports against the next recorded line. The first difference stops the replay
// (a divergence): a click on a control that is now hidden, a box that does not open, a screen that
// does not show. Nothing is delivered after it.

#include "runtime/journal.h"
#include "runtime/recording.h"

#include <functional>
#include <optional>
#include <string>

namespace rt {

class ScreenManager;

struct Divergence {
    int line = 0; // of the recording
    std::string reason;
};

class ReplayScript : public Journal {
public:
    // The recording must outlive the script; the script installs itself as the manager's journal.
    ReplayScript(const Recording& recording, ScreenManager& manager);
    ~ReplayScript() override;
    ReplayScript(const ReplayScript&) = delete;
    ReplayScript& operator=(const ReplayScript&) = delete;

    // The next recorded event, or nullptr once they are all played or the replay has diverged; it stays
    // valid until the script moves on to the next one.
    const JournalEvent* next() const;
    // How many recorded events the game has given back so far.
    std::size_t played() const { return m_cursor; }
    // Delivers the next event, an input other than boxclosed, at the host's current time.
    void deliverNext();
    // The host found the next event to be something it cannot play now (a box that did not open).
    void divergeAtNext(const std::string& reason);

    const std::optional<Divergence>& divergence() const { return m_divergence; }
    // Sees every event the replayed game reports, once it has been checked.
    void onEvent(std::function<void(const JournalEvent&)> observer) { m_observer = std::move(observer); }

    void record(const JournalEvent& event) override;

private:
    int nextLine() const { return static_cast<int>(m_cursor) + firstEventLine; }
    void moveTo(std::size_t cursor);
    std::optional<std::string> whyNotDelivered(const JournalEvent& event) const;

    const Recording& m_recording;
    ScreenManager& m_manager;
    std::size_t m_cursor = 0;
    std::optional<JournalEvent> m_next; // the recording's event at m_cursor
    std::optional<Divergence> m_divergence;
    std::function<void(const JournalEvent&)> m_observer;
};

// What a recorded event says, in words: "click on keysearch2 box(3) at 61.250 s".
std::string describe(const JournalEvent& event);

} // namespace rt
