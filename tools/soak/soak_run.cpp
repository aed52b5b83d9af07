#include "tools/soak/soak_run.h"

#include "app/screen_list.h"
#include "flow/timed_game.h"
#include "runtime/check.h"
#include "runtime/conversions.h"
#include "runtime/game_speed.h"
#include "runtime/journal.h"
#include "runtime/sim/simulation.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace soak {
namespace {
using rt::Control;
using rt::ControlKind;
using rt::Screen;
using rt::Simulation;

// A failed runtime check ends the event, not the soak.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void throwCheck(const char* report)
{
    throw CheckFailed(report);
}

struct InvariantBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The current run as a recording, kept in memory and written out only if the run fails. Each run starts
// a new simulation with a seed of its own, so each has a recording of its own.
class RunRecording : public rt::Journal {
public:
    void restart(std::uint64_t seed) { m_text = rt::recordingHeader(seed, rt::GameSpeed::slowest) + '\n'; }
    void record(const rt::JournalEvent& event) override { m_text += rt::journalLine(event) + '\n'; }
    bool writeTo(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary);
        out << m_text;
        return static_cast<bool>(out);
    }

private:
    std::string m_text;
};

// Where a run may start: the title, or any screen the warp zone reaches, in the order of its buttons.
std::vector<std::string> startScreens(const rt::ScreenManager& manager)
{
    std::vector<std::string> starts = {rinne::firstScreen, "warpzone"};
    for (const std::string& target : manager.entry("warpzone").exits) {
        if (std::find(starts.begin(), starts.end(), target) == starts.end())
            starts.push_back(target);
    }
    return starts;
}

class Soak {
public:
    explicit Soak(const Options& options) : m_options(options), m_events(options.seed) {}

    Outcome play()
    {
        rt::setCheckFailureHandler(&throwCheck);
        newRun();
        for (m_outcome.eventsPlayed = 0; m_outcome.eventsPlayed < m_options.events; ++m_outcome.eventsPlayed) {
            try {
                playOneEvent();
                checkInvariants();
            } catch (const std::exception& failure) {
                m_outcome.failure = failure.what();
                m_outcome.failingEvent = m_outcome.eventsPlayed;
                m_outcome.lastEvents.assign(m_recent.begin(), m_recent.end());
                if (!m_options.failureRecording.empty())
                    m_outcome.recordingWritten = m_recording.writeTo(m_options.failureRecording);
                ++m_outcome.eventsPlayed;
                // The simulation may be in the middle of an event: keep it, never destroyed, rather than run its
                // handlers again from destructors. Held from a global, it is no leak to the leak checker.
                static auto* const abandoned = new std::vector<std::unique_ptr<Simulation>>;
                abandoned->push_back(std::move(m_sim));
                break;
            }
        }
        if (m_sim)
            m_outcome.virtualMs += m_sim->now();
        rt::setCheckFailureHandler(nullptr);
        return m_outcome;
    }

private:
    std::int64_t uniform(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_events);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_events); }

    void note(std::string event)
    {
        if (m_options.trace)
            std::printf("%lld %s\n", static_cast<long long>(m_outcome.eventsPlayed), event.c_str());
        m_recent.push_back(std::move(event));
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    void newRun()
    {
        if (m_sim)
            m_outcome.virtualMs += m_sim->now();
        ++m_outcome.runs;
        const std::uint64_t runSeed = m_events();
        m_sim = Simulation::seededAsTheGame(rinne::gameScreens(), runSeed);
        m_recording.restart(runSeed);
        m_sim->manager().setJournal(&m_recording);
        // The player reads a box for a while; now and then walks away from it.
        m_sim->setMessageBoxDelay([this](const rt::MessageBoxRecord& box) {
            ++m_outcome.messageBoxes;
            const std::int64_t ms = chance(0.05) ? uniform(10000, 120000) : uniform(0, 3000);
            note("  box \"" + box.title + "\" read " + std::to_string(ms) + " ms");
            return ms;
        });
        // Clicks while a box is open must be dropped.
        m_sim->onMessageBox([this](const rt::MessageBoxRecord&) {
            if (chance(0.2))
                clickSomething(false);
        });
        const std::vector<std::string> starts = startScreens(m_sim->manager());
        const std::string first = starts[uniform(0, static_cast<std::int64_t>(starts.size()) - 1)];
        note("start " + first);
        m_sim->start(first);
    }

    std::string visible()
    {
        const auto shown = m_sim->visibleScreens();
        return shown.empty() ? std::string() : shown.front();
    }

    void playOneEvent()
    {
        if (m_sim->hasEnded()) {
            newRun();
            return;
        }
        const std::string screen = visible();
        if (screen.empty()) {
            // Loaded but nothing shown can only be a fault; the invariants say so.
            throw InvariantBroken("screens are loaded but none is visible");
        }
        ++m_outcome.screensShown[screen];
        // Where a screen leads nowhere, nothing more happens but the close box.
        const bool ending = m_sim->manager().entry(screen).exits.empty();
        if (chance(ending ? 0.02 : 0.0005)) {
            note("close " + screen);
            m_sim->close(screen);
            return;
        }
        const int roll = static_cast<int>(uniform(0, 99));
        if (roll < 45) {
            clickSomething(chance(0.08));
        } else if (roll < 57) {
            const Screen& s = m_sim->screen(screen);
            const int x = static_cast<int>(uniform(0, s.window().clientWidthPx - 1));
            const int y = static_cast<int>(uniform(0, s.window().clientHeightPx - 1));
            const bool twice = chance(0.15);
            note((twice ? "double-click " : "click ") + screen + " at " + std::to_string(x) + "," + std::to_string(y));
            if (twice)
                m_sim->doubleClickAt(screen, x, y);
            else
                m_sim->clickAt(screen, x, y);
        } else {
            const int kind = static_cast<int>(uniform(0, 99));
            const std::int64_t ms = kind < 60   ? uniform(1, 200)
                                    : kind < 95 ? uniform(200, 3000)
                                                : uniform(3000, 120000);
            note("wait " + std::to_string(ms) + " ms");
            m_sim->advance(ms);
        }
    }

    // A click on one of the visible screen's controls that takes clicks, chosen at random.
    void clickSomething(bool twice)
    {
        const std::string screen = visible();
        if (screen.empty())
            return;
        std::vector<const Control*> targets;
        for (const Control* control : m_sim->screen(screen).controls()) {
            const ControlKind kind = control->kind();
            if (control->visible() && kind != ControlKind::Timer && kind != ControlKind::Line)
                targets.push_back(control);
        }
        if (targets.empty())
            return;
        // Buttons move the game on; give them more weight, as a player would.
        std::vector<const Control*> buttons;
        for (const Control* control : targets) {
            if (control->kind() == ControlKind::CommandButton)
                buttons.push_back(control);
        }
        const auto& pool = !buttons.empty() && chance(0.5) ? buttons : targets;
        const Control* target = pool[static_cast<std::size_t>(uniform(0, static_cast<std::int64_t>(pool.size()) - 1))];
        const std::string name = target->name();
        const int index = target->index();
        note((twice ? "double-click " : "click ") + screen + " " + target->displayName());
        if (twice)
            m_sim->doubleClick(screen, name, index);
        else
            m_sim->click(screen, name, index);
    }

    void checkInvariants()
    {
        const auto shown = m_sim->visibleScreens();
        const auto loaded = m_sim->loadedScreens();
        if (m_sim->hasEnded()) {
            if (!loaded.empty())
                throw InvariantBroken("the program ended with screens still loaded");
            return;
        }
        if (shown.size() > 1)
            throw InvariantBroken("more than one window is visible: " + shown[0] + ", " + shown[1]);
        if (m_sim->isVisible("sozai"))
            throw InvariantBroken("the picture library is visible");
        if (m_sim->openWindowCount() != static_cast<int>(loaded.size()))
            throw InvariantBroken("windows and loaded screens differ in number");
        for (const std::string& name : loaded) {
            if (const auto* game = dynamic_cast<const rinne::TimedGame*>(&m_sim->screen(name)))
                checkClock(*game);
        }
    }

    // minute and second show what the last tick left; a penalty since then only lowers the remaining
    // seconds, which show at the next tick.
    static void checkClock(const rinne::TimedGame& game)
    {
        Screen& screen = const_cast<rinne::TimedGame&>(game);
        const rt::Label& minute = screen.label("minute");
        const rt::Label& second = screen.label("second");
        const double remaining = screen.label("nokoritimeyou").number();
        const auto ticked = game.secondsAtLastTick();
        if (!ticked) {
            if (minute.visible() || second.visible())
                throw InvariantBroken(screen.name() + ": the clock shows before its first tick");
            return;
        }
        const auto seconds = rt::Mod(static_cast<std::int32_t>(*ticked), 60);
        const bool agrees = minute.number() * 60 + second.number() == *ticked && second.number() == seconds;
        if (!agrees || remaining > *ticked)
            throw InvariantBroken(screen.name() + ": the clock shows " + minute.caption() + ":" + second.caption() +
                                  " with " + std::to_string(remaining) + " s left");
    }

    Options m_options;
    std::mt19937_64 m_events;
    std::unique_ptr<Simulation> m_sim;
    std::deque<std::string> m_recent;
    RunRecording m_recording;
    Outcome m_outcome;
};

} // namespace

Outcome run(const Options& options)
{
    return Soak(options).play();
}

} // namespace soak
