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
        : m_random([] { return std::uint64_t{0}; }, recording.seed), m_manager(*this, m_random, std::move(screens)),
          m_script(recording, m_manager)
    {
    }

    ReplayScript& script() { return m_script; }
    ScreenManager& manager() { return m_manager; }
    std::int64_t nowMs() const override { return m_nowMs; }

    // Plays inputs until the recording runs out, diverges, or (inside a box) reaches the box's close.
    void play()
    {
        for (;;) {
            const ReplayStep step = m_script.nextStep();
            if (step.action == ReplayStep::Action::Stop)
                return;
            RT_CHECK(step.ms >= m_nowMs, "the parser keeps recorded time going forward");
            m_nowMs = step.ms;
            if (step.action == ReplayStep::Action::CloseBox)
                return; // the manager reports the close once showMessageBox has returned
            m_script.deliverNext();
        }
    }

private:
    void showMessageBox(Screen&, const std::string&, const std::string&) override { play(); }

    std::int64_t m_nowMs = 0;
    SeededRandom m_random;
    ScreenManager m_manager;
    ReplayScript m_script;
};

} // namespace

ReplayOutcome replayHeadless(const Recording& recording, std::vector<ScreenEntry> screens,
                             std::function<void(const JournalEvent&, ScreenManager&)> observe)
{
    ReplayHost host(recording, std::move(screens));
    if (observe)
        host.script().onEvent([&](const JournalEvent& event) { observe(event, host.manager()); });
    host.play();
    // A box that the recording never closed (it was cut short there) leaves the game mid-handler;
    // play() has returned out of every box by now.
    return host.script().outcome();
}

} // namespace rt
