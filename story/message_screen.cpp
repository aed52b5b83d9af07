#include "story/message_screen.h"

#include "runtime/check.h"
#include "runtime/conversions.h"
#include "runtime/spoken.h"
#include "runtime/spoken_words.h"

// Timers of a message screen: interval, and what a tick does.
//   messagewaittimer   45 ms    the pause before a line: ten ticks, or one after a quickNext line; then
//                               starts messagedisp for the line
//   messagedisp        20 ms    one tick a character, each typing it; after the last, the line is done
//                               and the next pause starts, or the page or the text ends
//   imagevisi/imgvisi  per screen, one-shot after the last line of a picture-ending screen: shows the
//                      closing picture; on mesareaepi3 enables omake
//   omake              1000 ms  one-shot: the hint box
//
// A click that completes a line stops both typing timers first, so it never races a tick.

namespace rinne {
namespace {
using namespace rt;

constexpr int lineWidthTwips = 9135;

constexpr int lineHeightTwips = 615;
constexpr int linePauseTicks = 10;
constexpr int quickPauseTicks = 1;
// The run's thirty minutes, as the first clock screen holds them.
constexpr int runSeconds = 1800;

constexpr rt::BoxMessage hintMessage{
    .title = "ヒント",
    .text = "タイトル画面で、タイトルの文字を10回～20回程度連打すると続きからが遊べるようになります",
};

Layout makeLayout(const MessageScreenDesign& design)
{
    Layout layout;
    for (int i = 0; i < pageSlots; ++i) {
        const Rect rect{design.lines.leftTwips, design.lines.topsTwips[i], lineWidthTwips, lineHeightTwips};
        layout.push_back(label("meslabel1", rect).at(i).points(15.75));
    }
    if (design.clock) {
        const StoryClock& shown = *design.clock;
        for (const ControlDesign& control : clock::storyLabels(shown.at, shown.minute, shown.second))
            layout.push_back(control);
        if (design.clock->nokoritimeyou) {
            const ControlDesign seconds = label("nokoritimeyou", pxRect(8, 0, 33, 17), design.clock->nokoritimeyou);
            layout.push_back(design.clock->showsSeconds ? seconds : seconds.hidden());
        }
    }
    // The closing picture covers the text once shown.
    if (design.picture)
        layout.push_back(image("Image1", pxRect(0, 0, 640, 480), design.picture->picture).hidden());
    const Rect buttonRect = pxRect(design.buttonXPx, design.buttonYPx, 121, 33);
    layout.push_back(button("Command2", buttonRect, "NEXT PAGE").hidden());
    if (!design.picture)
        layout.push_back(button("Command1", buttonRect, design.finalCaption).hidden());
    layout.push_back(timer("messagewaittimer", 45, false));
    layout.push_back(timer("messagedisp", 20, false));
    if (design.picture) {
        layout.push_back(timer(design.picture->timerName, design.picture->delayMs, false));
        if (design.picture->showsHint)
            layout.push_back(timer("omake", 1000, false));
    }
    return layout;
}

} // namespace

MessageScreen::MessageScreen(ScreenManager& manager, const MessageScreenDesign& design,
                             std::shared_ptr<const StoryText> text)
    : Screen(manager, design.name, design.window, makeLayout(design)), m_design(design), m_text(std::move(text))
{
    RT_CHECK(m_text != nullptr, "a message screen needs its text");
    RT_CHECK(m_text->lines.size() <= storyCapacity, "a story text has at most 101 lines");
    // The pause only counts its ticks.
    messagewaittimer.onTicks([](int) {}, [this] { startLine(); });
    messagedisp.onTicks([this](int index) { typeCharacter(index); }, [this] { endLine(); });
    nextPageButton.onClick([this] { turnPage(); });
    if (m_design.clock && m_design.clock->nokoritimeyou)
        nokoritimeyou = &label("nokoritimeyou");

    form().speakAs([this] { return Speech{.name = {}, .description = say(*this, spokenWords.storyWindow)}; });
    // Clicks on the clock labels are not bound: they do nothing.
    form().onClick([this] { completeLine(); });
    form().onDblClick([this] { completeLine(); });
    for (Label& line : meslabel1) {
        line.onClick([this] { completeLine(); });
        line.onDblClick([this] { completeLine(); });
    }

    if (m_design.picture) {
        closingPicture = &image("Image1");
        pictureTimer = &timer(m_design.picture->timerName);
        pictureTimer->onTickOnce([this] { showPicture(); });
        if (m_design.picture->showsHint) {
            omake = &timer("omake");
            omake->onTickOnce([this] { msgBox(hintMessage); });
        }
    } else {
        finalButton = &button("Command1");
        finalButton->onClick([this] { goToNextScreen(); });
    }
}

std::string MessageScreen::spokenClock() const
{
    if (!m_design.clock)
        return Screen::spokenClock();
    return clock::spokenReading(*this);
}

void MessageScreen::formLoad()
{
    m_textIndex = 0;
    m_lineSlot = 0;
    m_pauseTicks = linePauseTicks;
    m_phase = Phase::Pausing;
    messagewaittimer.startTicks(m_pauseTicks);
}

void MessageScreen::formUnload()
{
    if (m_design.unloadsPictureLibrary)
        unloadOther("sozai");
}

void MessageScreen::startLine()
{
    m_phase = Phase::Typing;
    const std::string& text = storyLine(m_textIndex).text;
    Label& slot = meslabel1[m_lineSlot];
    // A line's slot is empty until its line is typed into it.
    RT_CHECK(slot.caption().empty(), "%s already shows a line", slot.displayName().c_str());
    slot.typeLine(text);
    messagedisp.startTicks(Len(text));
}

void MessageScreen::typeCharacter(int index)
{
    meslabel1[m_lineSlot].revealLetters(index + 1);
}

void MessageScreen::endLine()
{
    const StoryLine& line = storyLine(m_textIndex);
    // Said once the line is whole, never letter by letter; a line of blanks (a pause in the telling)
    // has nothing to say.
    if (hasWords(meslabel1[m_lineSlot].caption()))
        announce(meslabel1[m_lineSlot].caption());
    ++m_lineSlot;
    m_pauseTicks = line.quickNext ? quickPauseTicks : linePauseTicks;
    ++m_textIndex;
    switch (afterLine(m_textIndex, lineCount(), line.pageEnd, m_lineSlot)) {
    case AfterLine::TextEnd:
        if (m_design.picture) {
            finishText();
        } else {
            m_phase = Phase::TextEnd;
            finalButton->setVisible(true);
        }
        return;
    case AfterLine::PageEnd:
        m_phase = Phase::PageEnd;
        nextPageButton.setVisible(true);
        return;
    case AfterLine::NextLine:
        m_phase = Phase::Pausing;
        messagewaittimer.startTicks(m_pauseTicks);
        return;
    }
}

void MessageScreen::turnPage()
{
    clearPage();
    // The new page's first line waits for the pause its predecessor set.
    m_phase = Phase::Pausing;
    messagewaittimer.startTicks(m_pauseTicks);
    nextPageButton.setVisible(false);
}

void MessageScreen::clearPage()
{
    for (Label& line : meslabel1)
        line.setCaption({});
    m_lineSlot = 0;
}

void MessageScreen::completeLine()
{
    messagewaittimer.setEnabled(false);
    messagedisp.setEnabled(false);
    switch (m_phase) {
    case Phase::Pausing:
    case Phase::Typing:
        // Replaces whatever part of the line was typed; in a pause, the next line comes whole.
        meslabel1[m_lineSlot].setCaption(storyLine(m_textIndex).text);
        endLine();
        return;
    case Phase::PageEnd:
    case Phase::TextEnd:
    case Phase::Finished: return;
    }
}

void MessageScreen::finishText()
{
    m_phase = Phase::Finished;
    pictureTimer->setEnabled(true);
}

void MessageScreen::showPicture()
{
    closingPicture->setVisible(true);
    nextPageButton.setVisible(false);
    if (omake)
        omake->setEnabled(true);
}

void MessageScreen::goToNextScreen()
{
    if (!m_design.clock) {
        handOver(m_design.nextScreen);
        return;
    }
    const double remaining = remainingSeconds();
    handOver(m_design.nextScreen, [remaining](Screen& game) { clock::carryIntoGame(remaining, game); });
}

double MessageScreen::remainingSeconds()
{
    if (nokoritimeyou)
        return nokoritimeyou->number();
    return runSeconds;
}

const StoryLine& MessageScreen::storyLine(int index) const
{
    RT_CHECK(index >= 0 && index < lineCount(), "the line being shown lies inside the text");
    return m_text->lines[static_cast<std::size_t>(index)];
}

} // namespace rinne
