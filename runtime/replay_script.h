#pragma once
// Plays a recording into a running game, on any host. The host asks for the next step, brings its clock
// to the step's time and takes it: delivers the recorded input, or closes the open box; the script,
// installed as the manager's journal, checks every event the game reports against the next recorded
// line. The first difference stops the replay (a divergence): a click on a control that is now hidden,
// a box that does not open, a screen that does not show. Nothing is delivered after it.

#include "runtime/journal.h"
#include "runtime/recording.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class ScreenManager;
class Screen;
class Control;

struct Divergence {
    int line = 0; // of the recording
    std::string reason;
};

// What a host does next in a replay, once the game time `ms` has come round.
struct ReplayStep {
    enum class Action {
        Deliver,  // the next recorded input: deliverNext()
        CloseBox, // the recorded close of the open box; the manager reports it once the box has gone
        Stop,     // the recording has run out, or the replay has diverged
    };
    Action action = Action::Stop;
    std::int64_t ms = 0;
};

// How a replay ended, the same on every host: each matched event counted as it came, then how the game
// stood when the replay stopped.
struct ReplayOutcome {
    enum class Ending { ProgramEnded, RecordingEnded, Diverged };
    Ending ending = Ending::RecordingEnded;
    std::int64_t endMs = 0;                 // game time of the last event played
    std::int64_t eventsPlayed = 0;          // lines of the recording replayed and matched
    std::vector<JournalEvent> screensShown; // every show, in order
    std::vector<std::string> screensAtEnd;  // visible when the replay stopped
    std::optional<Divergence> divergence;
};

class ReplayScript : public Journal {
public:
    // The recording must outlive the script; the script installs itself as the manager's journal and
    // sets the manager's language to the recording's, as the run was played (its boxes' texts are compared).
    ReplayScript(const Recording& recording, ScreenManager& manager);
    ~ReplayScript() override;
    ReplayScript(const ReplayScript&) = delete;
    ReplayScript& operator=(const ReplayScript&) = delete;

    // What the host does next. A recorded event that is no input (the game did not give it back) and a
    // recorded box close with no box open are divergences: the step is Stop.
    ReplayStep nextStep();
    // How many recorded events the game has given back so far.
    std::size_t played() const { return m_cursor; }
    // Takes a Deliver step at the host's current time.
    void deliverNext();
    // How a recorded click or double click reaches the game: by the manager's own delivery, as the
    // mouse's, unless a host plays it otherwise (by keys, whose press the game records as the same click).
    using Clicker = std::function<void(Screen& screen, Control* control, bool twice)>;
    void deliverClicksBy(Clicker clicker) { m_clicker = std::move(clicker); }

    const std::optional<Divergence>& divergence() const { return m_divergence; }
    // What was played so far, and how the game stands now.
    ReplayOutcome outcome() const;
    // Sees every event the replayed game reports, once it has been checked.
    void onEvent(std::function<void(const JournalEvent&)> observer) { m_observer = std::move(observer); }

    void record(const JournalEvent& event) override;

private:
    // The next recorded event, or nullptr once they are all played or the replay has diverged; it stays
    // valid until the script moves on to the next one.
    const JournalEvent* next() const;
    void divergeAtNext(const std::string& reason);
    int nextLine() const { return static_cast<int>(m_cursor) + m_recording.eventsFrom; }
    void moveTo(std::size_t cursor);
    std::optional<std::string> whyNotDelivered(const JournalEvent& event) const;

    const Recording& m_recording;
    ScreenManager& m_manager;
    std::size_t m_cursor = 0;
    std::optional<JournalEvent> m_next; // the recording's event at m_cursor
    std::optional<Divergence> m_divergence;
    ReplayOutcome m_played;
    std::function<void(const JournalEvent&)> m_observer;
    Clicker m_clicker;
};

// What a recorded event says, in words: "click on keysearch2 box(3) at 61.250 s".
std::string describe(const JournalEvent& event);

} // namespace rt
