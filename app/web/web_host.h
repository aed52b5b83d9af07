#pragma once
// The browser host: the page draws each screen as a window of its own, and one C++ loop runs the game,
// sleeping in the page's event loop (Asyncify) until the next timer is due or the player does something.
// A message box runs the same loop nested until it closes, so the handler that opened it resumes only
// then while every timer keeps ticking, as on the desktop. While the game waits for a click, nothing
// runs at all: no polling and no frame loop.

#include "app/web/page_bridge.h"
#include "app/web/pointer.h"
#include "runtime/game_speed.h"
#include "runtime/recording.h"
#include "runtime/replay_script.h"
#include "runtime/screen_manager.h"
#include "runtime/ui_host.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace webhost {

class WebHost : public rt::UiHost {
public:
    // speed > 1 runs every interval, wait and tick that many times faster, as --speed does.
    explicit WebHost(double speed);
    ~WebHost() override;
    void attach(rt::ScreenManager& manager);

    // Plays until no screen is loaded.
    void run();
    // Plays a recording in place of the player and the clock, each input when its time comes round at
    // this host's speed; the player's clicks are ignored meanwhile. Returns how far it went.
    rt::ReplayOutcome replay(const rt::Recording& recording);
    // Brings a run the page kept back where it was and plays on: the recording replayed as fast as it
    // goes with nothing drawn, its events written again to `journal`, then the screens and boxes open at
    // its end drawn once, the clock going on from its last event, and the player's inputs recorded to
    // `journal`. The outcome says how far the way back went (a difference stops the run there).
    rt::ReplayOutcome resume(const rt::Recording& recording, rt::Journal& journal);

    // UiHost
    void createWindow(rt::Screen& screen) override;
    void destroyWindow(rt::Screen& screen) override;
    void windowChanged(rt::Screen& screen) override;
    void controlChanged(rt::Control& control) override;
    void focusChanged(rt::Screen& screen) override;
    void announce(rt::Screen& screen, const std::string& text) override;
    void showMessageBox(rt::Screen& opener, const std::string& text, const std::string& title) override;
    std::int64_t nowMs() const override;
    void scheduleWake(std::optional<std::int64_t>) override {} // the loop asks the manager itself
    void programEnded() override { m_stopped = true; }

private:
    // Runs the game until `done` is set (a box closed) or the program is over.
    void loop(const bool& done);
    void playerLoop(const bool& done);
    void replayLoop(const bool& done);
    void handle(const page::Input& input);
    // The end of a resumed run's way back: what is open is drawn, and the player takes over.
    void goLive();
    double realMs() const;

    rt::ScreenManager* m_manager = nullptr;
    std::unique_ptr<Pointer> m_pointer;
    rt::GameSpeed m_speed;
    double m_originMs;
    bool m_stopped = false;
    int m_nextId = 1;
    std::unordered_map<const rt::Screen*, int> m_windowIds;
    std::unordered_map<int, rt::Screen*> m_screens;
    std::unordered_map<const rt::Control*, int> m_controlIds;
    struct OpenBox {
        bool* closed;
        std::string title, text;
        bool drawn;
    };
    std::vector<OpenBox> m_boxes; // innermost last

    // While a resumed run finds its way back nothing is drawn: the screens given a window meanwhile
    // wait here, in the order they came, to be drawn as they stand at the end.
    bool m_quiet = false;
    std::vector<rt::Screen*> m_undrawn;
    rt::Journal* m_resumeJournal = nullptr;

    // A replay: the script, the game time it has reached, and the real moment its first event played.
    // A resumed run keeps its script once the player has taken over (a box's loop may be inside it).
    bool m_replaying = false;
    std::unique_ptr<rt::ReplayScript> m_script;
    std::int64_t m_replayMs = 0;
    std::int64_t m_replayOriginMs = 0;
};

} // namespace webhost
