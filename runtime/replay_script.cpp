/*
 * Drives a replay by walking a cursor through the recording's events while acting as the manager's
 * journal. A host calls nextStep to learn what to do, then deliverNext for an input. The game
 * reports each resulting event through record, which compares it with the event at the cursor and
 * advances only on a match. m_next caches that event, and the first divergence freezes the replay
 * because next() then returns nullptr. outcome joins the matched counts with the manager's state
 * at the moment it is asked.
 */
#include "runtime/replay_script.h"

#include "runtime/check.h"
#include "runtime/screen.h"
#include "runtime/screen_manager.h"

#include <cstdio>

namespace rt {

std::string describe(const JournalEvent& event)
{
    char seconds[32];
    // The remainder is zero-padded to three digits, so 61250 ms prints as "61.250 s" and 4005 ms
    // as "4.005 s".
    std::snprintf(seconds, sizeof seconds, "%lld.%03lld s", static_cast<long long>(event.ms / 1000),
                  static_cast<long long>(event.ms % 1000));
    std::string what = journalKindName(event.kind);
    switch (event.kind) {
    case JournalKind::Click:
    case JournalKind::DblClick:
        // A click with no control reads "on maintitle (the window)", the wording for the "-" a
        // recording uses for the window itself.
        what +=
            " on " + event.screen + ' ' +
            (event.control.empty() ? std::string("(the window)") : Control::displayName(event.control, event.index));
        break;
    // Box, tick, box closed and end replace the kind name rather than appending to it.
    case JournalKind::Box: what = "box \"" + event.title + "\" from " + event.screen; break;
    case JournalKind::Start:
    case JournalKind::Close:
    case JournalKind::Show:
    case JournalKind::Unload: what += ' ' + event.screen; break;
    case JournalKind::Tick:
        what = "tick of " + event.screen + ' ' + Control::displayName(event.control, event.index);
        break;
    case JournalKind::BoxClosed: what = "box closed"; break;
    case JournalKind::End: what = "program end"; break;
    }
    return what + " at " + seconds;
}

ReplayScript::ReplayScript(const Recording& recording, ScreenManager& manager)
    : m_recording(recording), m_manager(manager)
{
    // The cursor is primed before the script becomes the journal, so the first event the game
    // reports is already compared with the first recorded event.
    moveTo(0);
    m_manager.setLanguage(*m_recording.language);
    m_manager.setJournal(this);
}

ReplayScript::~ReplayScript()
{
    // Uninstalling stops the manager from reporting to a script that no longer exists.
    m_manager.setJournal(nullptr);
}

void ReplayScript::moveTo(std::size_t cursor)
{
    m_cursor = cursor;
    // Resetting first means a cursor at or past the last event leaves next() with nothing, which
    // ends the replay.
    m_next.reset();
    if (m_cursor < m_recording.events.size())
        m_next = m_recording.events[m_cursor];
}

const JournalEvent* ReplayScript::next() const
{
    // After a divergence no next event is offered even though m_next still holds one; that is what
    // makes nextStep return Stop and record ignore later events.
    if (m_divergence || !m_next)
        return nullptr;
    return &*m_next;
}

void ReplayScript::divergeAtNext(const std::string& reason)
{
    if (!m_divergence)
        m_divergence = Divergence{nextLine(), reason};
}

ReplayStep ReplayScript::nextStep()
{
    const JournalEvent* event = next();
    if (!event)
        return {};
    // An output kind (show, box, end and the like) still at the cursor when the host asks for a
    // step means the game never reported it after the previous input.
    if (!isInput(event->kind)) {
        divergeAtNext("the recorded " + describe(*event) + " did not happen");
        return {};
    }
    // Returning {} gives the default step, Stop at 0 ms.
    if (event->kind != JournalKind::BoxClosed)
        return {ReplayStep::Action::Deliver, event->ms};
    if (!m_manager.isMessageBoxOpen()) {
        divergeAtNext("the recording closes a box, but none is open");
        return {};
    }
    return {ReplayStep::Action::CloseBox, event->ms};
}

ReplayOutcome ReplayScript::outcome() const
{
    // Diverged takes precedence over ProgramEnded; when neither applies, the default
    // RecordingEnded stands.
    ReplayOutcome outcome = m_played;
    outcome.divergence = m_divergence;
    if (m_divergence)
        outcome.ending = ReplayOutcome::Ending::Diverged;
    else if (m_manager.hasEnded())
        outcome.ending = ReplayOutcome::Ending::ProgramEnded;
    // screensAtEnd reflects the screens visible when outcome is called, not at the last matched
    // event.
    for (const Screen* screen : m_manager.loadedScreens()) {
        if (screen->visible())
            outcome.screensAtEnd.push_back(screen->name());
    }
    return outcome;
}

void ReplayScript::record(const JournalEvent& event)
{
    const JournalEvent* expected = next();
    // Past the end of a recording that was cut short (the program killed), or after a divergence,
    // the game's answers are no longer checked.
    if (!expected)
        return;
    // The whole event must match, not just its kind. On a mismatch the cursor stays, so the
    // divergence is reported at the expected line.
    if (event != *expected) {
        divergeAtNext("the recording has " + describe(*expected) + ", but the replay gives " + describe(event));
        return;
    }
    // Advancing here is what deliverNext watches to learn that the input it delivered was taken.
    moveTo(m_cursor + 1);
    ++m_played.eventsPlayed;
    m_played.endMs = event.ms;
    if (event.kind == JournalKind::Show)
        m_played.screensShown.push_back(event);
    if (m_observer)
        m_observer(event);
}

std::optional<std::string> ReplayScript::whyNotDelivered(const JournalEvent& event) const
{
    // The checks narrow from the whole game to the control. An open box lets only ticks through, a
    // start needs no screen, and a close or tick needs only a loaded screen. Anything else needs
    // the screen shown and any named control visible, enabled if it is a button, and neither a
    // timer nor a line.
    if (m_manager.hasEnded())
        return "the program has ended";
    if (m_manager.isMessageBoxOpen() && event.kind != JournalKind::Tick)
        return "a message box is open";
    if (event.kind == JournalKind::Start)
        return {};
    const Screen* screen = m_manager.loaded(event.screen);
    if (!screen)
        return event.screen + " is not loaded";
    if (event.kind == JournalKind::Close || event.kind == JournalKind::Tick)
        return {};
    if (!screen->visible())
        return event.screen + " is not shown";
    if (event.control.empty())
        return {};
    const Control* control = screen->find(event.control, event.index);
    RT_CHECK(control != nullptr, "the parser lets only the layout's controls through");
    if (!control->visible())
        return "the control is hidden";
    if (control->kind() == ControlKind::CommandButton && !static_cast<const CommandButton*>(control)->isEnabled())
        return "the button is disabled";
    if (control->kind() == ControlKind::Timer || control->kind() == ControlKind::Line)
        return "the control takes no clicks";
    return {};
}

void ReplayScript::deliverNext()
{
    const JournalEvent* event = next();
    RT_CHECK(event && isInput(event->kind) && event->kind != JournalKind::BoxClosed, "the host delivers inputs only");
    // record, reached while the manager handles the input, moves the cursor. If the cursor is
    // unchanged after the switch, the input produced no matching event.
    const std::size_t delivering = m_cursor;
    if (const std::optional<std::string> why = whyNotDelivered(*event)) {
        divergeAtNext("the recorded " + describe(*event) + " cannot be delivered: " + *why);
        return;
    }
    Screen* screen = m_manager.loaded(event->screen);
    // Ticks and window clicks carry no Control. A tick runs whichever timers are due rather than
    // the named one.
    Control* control = screen && !event->control.empty() && event->kind != JournalKind::Tick
                           ? screen->find(event->control, event->index)
                           : nullptr;
    switch (event->kind) {
    case JournalKind::Start: m_manager.start(event->screen); break;
    case JournalKind::Click:
        // Single clicks pass twice=false to the host's clicker; double clicks always go through
        // the manager.
        if (m_clicker)
            m_clicker(*screen, control, false);
        else
            m_manager.deliverClick(*screen, control);
        break;
    case JournalKind::DblClick:
        // The second half of a double click stays the manager's: by keys both halves are one press, and
        // the recording holds them as two events.
        m_manager.deliverDblClick(*screen, control);
        break;
    case JournalKind::Close: m_manager.requestClose(*screen); break;
    case JournalKind::Tick: m_manager.runDueTimers(); break;
    case JournalKind::BoxClosed:
    case JournalKind::Show:
    case JournalKind::Unload:
    case JournalKind::Box:
    case JournalKind::End: break;
    }
    // Nothing given back: the script has not moved on, so `event` is still the delivered one.
    if (!m_divergence && m_cursor == delivering)
        divergeAtNext("the recorded " + describe(*event) + " found " +
                      (event->kind == JournalKind::Tick ? "that timer not due" : "nothing to take it"));
}

} // namespace rt
