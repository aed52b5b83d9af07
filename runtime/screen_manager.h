#pragma once
// Holds the loaded screens, at most one of each name, and runs the model of windows the game is written
// for: loading on first access, hand-overs, program end when no screen is loaded, click delivery, the
// ticks of its TimerSchedule and the message-box rules. Every host (Qt, the web page, the simulation)
// drives the game through this class only. Every load builds a new screen object from its entry, with
// fresh controls, and an unload destroys it: nothing of a screen survives from one visit to the next.
//
// Handlers run one at a time. A handler may unload its own screen (a hand-over, or time-up while it
// waited in a message box): the screen object then stays alive, with its window gone and its timers
// stopped, until the outermost event that is running has returned.

#include "runtime/language.h"
#include "runtime/screen.h"
#include "runtime/timer_schedule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class UiHost;
class RandomSource;
class Journal;
enum class JournalKind;

// What a screen is to the run, for whatever walks the screens by kind (the benchmarks, the tests).
enum class ScreenKind {
    Menu,    // the title and the area select: buttons that choose where a run goes
    Story,   // a message screen that hands over through its final button
    Game,    // a mini-game: it hands over when cleared, or at time-up
    End,     // a message screen that ends the run on its picture, with no way on
    Library, // never shown: the pictures and colours the games copy
};

struct ScreenEntry {
    std::string name;
    ScreenKind kind;
    std::function<std::unique_ptr<Screen>(ScreenManager&)> make;
    // The screens this one hands over to, and no others. The Qt host decodes their pictures ahead; the
    // soak and the benchmarks walk them; tests/flow plays every hand-over and holds the list to it.
    std::vector<std::string> exits = {};
    // Whether pictures of its own (named after it) show the moment it opens. A story screen's one
    // picture, its ending, comes seconds later and is decoded while its text types.
    bool picturesAtOpening = true;
};

class ScreenManager {
public:
    ScreenManager(UiHost& host, RandomSource& random, std::vector<ScreenEntry> screens);
    ~ScreenManager();

    // Start-up: show the first screen and nothing else.
    void start(std::string_view first);

    Screen& loadScreen(std::string_view name);
    void showScreen(std::string_view name);
    void unloadScreen(std::string_view name);
    void handOver(Screen& from, std::string_view target, const std::function<void(Screen&)>& carry);

    Screen* loaded(std::string_view name) const;
    // The entry a screen of that name is built from; asking for an unknown name is a programming error.
    const ScreenEntry& entry(std::string_view name) const;
    std::vector<Screen*> loadedScreens() const;
    bool hasEnded() const { return m_ended; }

    // --- Input from the host ------------------------------------------------------------------
    // `control` nullptr means the window background. Clicks are dropped while a message box is open,
    // and on hidden controls, disabled buttons and unloaded screens (see acceptsInput).
    void deliverClick(Screen& screen, Control* control);
    // The second press of a double click: DblClick on labels, images and the window; a button
    // takes it as a second Click.
    void deliverDblClick(Screen& screen, Control* control);
    // A key from the player (runtime/keys.h). Moving the focus touches no game state and is not
    // recorded; Press is the click on the control with focus, delivered and recorded as a click, so a
    // run played by keys records and replays as the same clicks. Dropped where a click would be.
    void deliverKey(Screen& screen, Key key);
    // The close box: unload that screen, no question asked.
    void requestClose(Screen& screen);
    // Delivers every tick that is due, one at a time, earliest first.
    void runDueTimers();
    std::optional<std::int64_t> nextDueMs() const;
    bool isMessageBoxOpen() const { return m_messageBoxDepth > 0; }

    UiHost& host() { return m_host; }
    RandomSource& random() { return m_random; }
    // Game time stands still while the game answers an input: every handler of one click or one timer
    // wake sees the moment it began, and the rest of a handler that waited in a message box sees the
    // moment the box closed. A run is then a function of its inputs and their times, which a recording
    // holds (see journal.h).
    std::int64_t nowMs() const;

    // Every input delivered from now on, and what the game did in answer, goes to the journal (nullptr:
    // none). It must outlive the manager or be taken away first.
    void setJournal(Journal* journal) { m_journal = journal; }

    // The language every screen loaded from now on shows its texts in; Japanese until set. A host sets
    // it once, before the start.
    void setLanguage(const Language& language) { m_language = &language; }
    const Language& language() const { return *m_language; }

private:
    friend class Screen;
    friend class Timer;
    class EventScope;
    class InputTime;

    // The one place that decides whether an input from a host reaches the game at all, so that every
    // host and a replay drop exactly the same inputs. A double click on a button never asks: the button
    // takes it as a click.
    enum class HostInput { Click, DblClick, Close, Tick, Key };
    bool acceptsInput(HostInput input, const Screen& screen, const Control* control = nullptr) const;

    void registerTimers(Screen& screen);
    void retireTimers(Screen& screen);
    void timerRestarted(Timer& timer);
    void timerChanged();
    Screen& detachedCopy(std::string_view name);
    void messageBox(Screen& from, const std::string& text, const std::string& title);
    void click(Screen& screen, Control* control);
    void doubleClick(Screen& screen, Control* control);
    void moveFocus(Screen& screen, std::optional<FocusStop> stop, bool shown);
    void endEvent();
    void report(JournalKind kind, std::string_view screen = {}, const Control* control = nullptr);

    UiHost& m_host;
    RandomSource& m_random;
    std::vector<ScreenEntry> m_entries;
    std::vector<std::unique_ptr<Screen>> m_loaded;
    std::vector<std::unique_ptr<Screen>> m_retired; // unloaded while a handler may still run on them
    TimerSchedule m_timers;
    int m_eventDepth = 0;
    int m_messageBoxDepth = 0;
    bool m_ended = false;
    std::optional<std::int64_t> m_inputMs;
    Journal* m_journal = nullptr;
    const Language* m_language = &japanese();
};

// The title message boxes show when they are given none.
extern const char* const programTitle;

} // namespace rt
