#include "runtime/sim/headless_replay.h"

#include "runtime/check.h"
#include "runtime/random_source.h"
#include "runtime/screen.h"
#include "runtime/ui_host.h"

namespace rt {
namespace {

class ReplayHost : public UiHost {
public:
    ReplayHost(const Recording& recording, std::vector<ScreenEntry> screens)
        // The clock is never read: with a replay seed every Randomize seeds from the seed alone.
        : m_random([] { return std::uint64_t{0}; }, recording.seed),
          m_manager(*this, m_random, std::move(screens)),
          m_script(recording, m_manager)
    {
    }

    ReplayScript& script() { return m_script; }
    ScreenManager& manager() { return m_manager; }
    std::int64_t nowMs() const override { return m_nowMs; }

    // Plays inputs until the recording runs out, diverges, or (inside a box) reaches the box's close.
    void play()
    {
        while (const JournalEvent* event = m_script.next()) {
            if (event->kind == JournalKind::BoxClosed) {
                if (m_boxDepth == 0) {
                    m_script.divergeAtNext("the recording closes a box, but none is open");
                    return;
                }
                m_nowMs = event->ms;
                return; // the manager reports the close once showMessageBox has returned
            }
            if (!isInput(event->kind)) {
                m_script.divergeAtNext("the recorded " + describe(*event) + " did not happen");
                return;
            }
            RT_CHECK(event->ms >= m_nowMs, "the parser keeps recorded time going forward");
            m_nowMs = event->ms;
            m_script.deliverNext();
        }
    }

private:
    void showMessageBox(Screen&, const std::string&, const std::string&) override
    {
        ++m_boxDepth;
        play();
        --m_boxDepth;
    }
    void createWindow(Screen&) override {}
    void destroyWindow(Screen&) override {}
    void windowChanged(Screen&) override {}
    void controlChanged(Control&) override {}
    void scheduleWake(std::optional<std::int64_t>) override {}
    void programEnded() override {}

    std::int64_t m_nowMs = 0;
    int m_boxDepth = 0;
    SeededRandom m_random;
    ScreenManager m_manager;
    ReplayScript m_script;
};

} // namespace

ReplayOutcome replayHeadless(const Recording& recording, std::vector<ScreenEntry> screens,
                             std::function<void(const JournalEvent&, ScreenManager&)> observe)
{
    ReplayOutcome outcome;
    ReplayHost host(recording, std::move(screens));
    host.script().onEvent([&](const JournalEvent& event) {
        outcome.count(event);
        if (observe)
            observe(event, host.manager());
    });
    host.play();
    // A box that the recording never closed (it was cut short there) leaves the game mid-handler;
    // play() has returned out of every box by now.
    outcome.conclude(host.script(), host.manager());
    return outcome;
}

void ReplayOutcome::count(const JournalEvent& event)
{
    ++eventsPlayed;
    endMs = event.ms;
    if (event.kind == JournalKind::Show)
        screensShown.push_back(event);
}

void ReplayOutcome::conclude(const ReplayScript& script, const ScreenManager& manager)
{
    divergence = script.divergence();
    if (divergence)
        ending = Ending::Diverged;
    else if (manager.hasEnded())
        ending = Ending::ProgramEnded;
    for (const Screen* screen : manager.loadedScreens()) {
        if (screen->visible())
            screensAtEnd.push_back(screen->name());
    }
}

} // namespace rt
