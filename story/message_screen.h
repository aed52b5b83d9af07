#pragma once
// The message screen: the story is told on twelve of them, each typing its text letter by letter onto
// twelve line labels, a page at a time, pausing between lines and waiting for the player at every page
// end (NEXT PAGE) and at the end of the text (a final button, or a closing picture). A click on the
// window or on a line label shows the current line whole at once.
//
// The engine is written once here; what differs between the twelve screens (window, where the lines
// and buttons stand, the final button and where it leads, the frozen clock, the closing picture) is
// a MessageScreenDesign, and the catalogue (story_screens.cpp) holds the twelve of them.

#include "flow/game_clock.h"
#include "runtime/screen.h"
#include "story/story_page.h"

#include <array>
#include <memory>
#include <optional>

namespace rinne {

// Where the twelve line labels of a page stand; all are 9135 x 615 twips.
struct LineLayout {
    int leftTwips = 0;
    std::array<int, pageSlots> topsTwips{};
};

// The game clock as a story screen shows it between two games: standing still, with the design values
// a warp shows. A screen that shows it is the step into a timed game, so its final button carries it.
struct StoryClock {
    clock::Placement at;
    const char* minute = "";
    const char* second = "";
    // The remaining seconds as the caption of `nokoritimeyou`; nullptr on the first clock screen, where
    // the run's thirty minutes are the form variable `startSeconds` and there is no such label.
    const char* nokoritimeyou = nullptr;
    bool showsSeconds = false; // `nokoritimeyou` visible in the top-left corner
};

// After the last line some screens show a full-window picture instead of a final button. The picture
// timer is a one-shot: once the picture is up the screen waits for its close box, with no timer running.
struct PictureEnding {
    const char* timerName = "";
    int delayMs = 0;
    const char* picture = "";
    bool showsHint = false; // the way into the area select, one second after the picture
};

struct MessageScreenDesign {
    const char* name = "";
    rt::WindowDesign window;
    LineLayout lines;
    int buttonXPx = 0; // NEXT PAGE and the final button share one place
    int buttonYPx = 0;
    // The final button; ignored on a screen with a picture ending, which has none.
    const char* finalCaption = "";
    const char* nextScreen = "";
    std::optional<StoryClock> clock;
    std::optional<PictureEnding> picture;
    bool unloadsPictureLibrary = false;
};

class MessageScreen : public rt::Screen {
public:
    MessageScreen(rt::ScreenManager& manager, const MessageScreenDesign& design, std::shared_ptr<const StoryText> text);
    void formLoad() override;
    void formUnload() override;
    std::string spokenClock() const override;

private:
    // Pausing and Typing take clicks; the others wait for a button or, once Finished, for nothing.
    // Finished is the `textFinished` flag of the picture-ending screens.
    enum class Phase { Pausing, Typing, PageEnd, TextEnd, Finished };

    void startLine();
    void typeCharacter(int index);
    void endLine();
    void turnPage();
    void clearPage();
    void completeLine();
    void finishText();
    void showPicture();
    void goToNextScreen();
    double remainingSeconds();
    const StoryLine& storyLine(int index) const;
    int lineCount() const { return static_cast<int>(m_text->lines.size()); }

    const MessageScreenDesign& m_design;
    std::shared_ptr<const StoryText> m_text;
    Phase m_phase = Phase::Pausing;

    const rt::ControlArray<rt::Label> meslabel1 = labels("meslabel1", pageSlots);
    rt::Timer& messagewaittimer = timer("messagewaittimer");
    rt::Timer& messagedisp = timer("messagedisp");
    rt::CommandButton& nextPageButton = button("Command2");
    // Only some screens have these; each is bound when the design has it.
    rt::CommandButton* finalButton = nullptr; // `Command1`, on screens without a picture ending
    rt::Image* closingPicture = nullptr;      // `Image1`
    rt::Timer* pictureTimer = nullptr;        // `imagevisi` or `imgvisi`
    rt::Timer* omake = nullptr;               // the hint, on the last epilogue
    rt::Label* nokoritimeyou = nullptr;       // the frozen clock's seconds, where the screen holds them in a label

    int m_textIndex = 0;  // the line being typed, or the next one during a pause
    int m_lineSlot = 0;   // the label it goes to
    int m_pauseTicks = 0; // wait ticks before the next line
};

} // namespace rinne
