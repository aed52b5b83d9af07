#pragma once
// The simulation host: the whole game on virtual time, without a display. A test starts a run,
// advances the clock, clicks where a player would click, decides when the player closes each message
// box, scripts the random draws, and reads every property of every control. Runs are deterministic.

#include "runtime/random_source.h"
#include "runtime/screen_manager.h"
#include "runtime/ui_host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct MessageBoxRecord {
    std::string screen; // the screen whose handler opened it
    std::string text;
    std::string title;
    std::int64_t openedMs = 0;
    std::int64_t closedMs = 0;
};

class Simulation : private UiHost {
public:
    explicit Simulation(std::vector<ScreenEntry> screens, std::uint64_t fallbackSeed = 1,
                        ScriptedRandom::Fallback fallback = ScriptedRandom::Fallback::Steady);
    // Draws exactly as the game started with --seed makes them (nothing scripted): a run played here
    // with the same clicks at the same times is the run the real window would show.
    static std::unique_ptr<Simulation> seededAsTheGame(std::vector<ScreenEntry> screens, std::uint64_t seed)
    {
        return std::make_unique<Simulation>(std::move(screens), seed, ScriptedRandom::Fallback::AsTheGame);
    }
    ~Simulation() override;

    void start(std::string_view first);

    // Runs every tick due up to now + ms (message boxes opened meanwhile may carry the clock further).
    void advance(std::int64_t ms);
    std::int64_t now() const { return m_nowMs; }

    // A click at the centre of a control, landing on whatever is front-most there, as a player's would.
    void click(std::string_view screen, std::string_view control, int index = notAnArray);
    void doubleClick(std::string_view screen, std::string_view control, int index = notAnArray);
    // A click at a point of the window's client area, in pixels.
    void clickAt(std::string_view screen, int xPx, int yPx);
    void doubleClickAt(std::string_view screen, int xPx, int yPx);
    // The close box of a window.
    void close(std::string_view screen);

    // A key, as the player presses it on that window (runtime/keys.h).
    void press(std::string_view screen, Key key);
    // From now on every click and double click above is played by keys instead, as a player without a
    // mouse would: the focus is brought to what the click would reach, by arrows where they lead there
    // and by Tab otherwise, and Enter (Shift+Enter for a double click) presses it. A click the keyboard
    // cannot reach is not played and is listed in missedByKeys(), which a test holds empty.
    void playByKeys(bool byKeys) { m_byKeys = byKeys; }
    const std::vector<std::string>& missedByKeys() const { return m_missedByKeys; }
    // How many keys the run took, each kind counted.
    int keysPressed(Key key) const;
    // What a screen reader was told, in order, each with its screen: "mesarea1: ...".
    const std::vector<std::string>& announcements() const { return m_announcements; }
    // Runs `action` once, at the first moment virtual time reaches `atMs` with no message box open:
    // a test's way to step in between any two of the game's events, say to close the window mid-run.
    void interruptAt(std::int64_t atMs, std::function<void()> action);

    // How long the player leaves each message box open (default: closes it at once), and a hook
    // that runs while a box is open (to try clicks meanwhile, say).
    void setMessageBoxDelay(std::int64_t ms)
    {
        m_messageBoxDelay = [ms](const MessageBoxRecord&) { return ms; };
    }
    // Or a delay decided per box, from its text and title.
    void setMessageBoxDelay(std::function<std::int64_t(const MessageBoxRecord&)> delay)
    {
        m_messageBoxDelay = std::move(delay);
    }
    void onMessageBox(std::function<void(const MessageBoxRecord&)> hook) { m_messageBoxHook = std::move(hook); }
    const std::vector<MessageBoxRecord>& messageBoxes() const { return m_messageBoxes; }

    Screen& screen(std::string_view name);
    bool isLoaded(std::string_view name) const;
    bool isVisible(std::string_view name) const;
    std::vector<std::string> loadedScreens() const;
    std::vector<std::string> visibleScreens() const;
    bool hasEnded() const { return m_manager.hasEnded(); }
    // Windows the host has been asked to create and not yet to destroy.
    int openWindowCount() const { return m_openWindows; }

    ScriptedRandom& random() { return m_random; }
    ScreenManager& manager() { return m_manager; }

private:
    void runUntil(std::int64_t targetMs);
    void clickControl(std::string_view screen, std::string_view control, int index, bool twice);
    void clickPoint(std::string_view screen, int xTwips, int yTwips, bool twice);
    void clickByKeys(Screen& screen, Control* target, bool twice);
    bool reachByArrows(Screen& screen, const FocusStop& target);

    // UiHost
    void createWindow(Screen& screen) override;
    void destroyWindow(Screen& screen) override;
    void showMessageBox(Screen& opener, const std::string& text, const std::string& title) override;
    std::int64_t nowMs() const override { return m_nowMs; }
    void announce(Screen& screen, const std::string& text) override;

    void runInterruptIfDue(std::int64_t upToMs);

    std::int64_t m_nowMs = 0;
    int m_openWindows = 0;
    std::int64_t m_interruptAtMs = 0;
    std::function<void()> m_interrupt;
    std::function<std::int64_t(const MessageBoxRecord&)> m_messageBoxDelay = [](const MessageBoxRecord&) {
        return std::int64_t{0};
    };
    std::function<void(const MessageBoxRecord&)> m_messageBoxHook;
    std::vector<MessageBoxRecord> m_messageBoxes;
    bool m_byKeys = false;
    std::vector<std::string> m_missedByKeys;
    std::map<Key, int> m_keysPressed;
    std::vector<std::string> m_announcements;
    ScriptedRandom m_random;
    ScreenManager m_manager;
};

} // namespace rt
