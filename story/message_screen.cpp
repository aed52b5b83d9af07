#include "story/message_screen.h"

#include "runtime/check.h"
#include "runtime/conversions.h"

#include <string_view>

// Timers of a message screen:
//   messagewaittimer   45 ms    counts `waitTicks` down; at 0 the next line starts typing (startLine)
//   messagedisp        20 ms    types one character; after the last one, endLine
//   imagevisi/imgvisi  per screen, one-shot after the last line of a picture-ending screen: shows Image1
//   omake              1000 ms  (mesareaepi3) after the picture: the hint box, once
//
// A line is followed by a pause of ten wait ticks, or of one after a quickNext line. Every click
// handler stops both typing timers first, so a click never races a tick.

namespace rinne {
namespace {
using namespace rt;

constexpr int lineWidthTwips = 9135;
constexpr int lineHeightTwips = 615;
constexpr int pauseTicks = 10;
constexpr int quickPauseTicks = 1;
// The run's thirty minutes, as the first clock screen holds them.
constexpr std::int16_t runSeconds = 1800;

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
    messagewaittimer.onTick([this] {
        --waitTicks;
        if (waitTicks == 0)
            startLine();
    });
    messagedisp.onTick([this] { typeCharacter(); });
    Command2.onClick([this] { turnPage(); });
    if (m_design.clock && m_design.clock->nokoritimeyou)
        nokoritimeyou = &label("nokoritimeyou");

    // Clicks on the clock labels are not bound: they do nothing.
    form().onClick([this] { completeLine(); });
    form().onDblClick([this] { completeLine(); });
    for (Label& line : meslabel1) {
        line.onClick([this] { completeLine(); });
        line.onDblClick([this] { completeLine(); });
    }

    if (m_design.picture) {
        Image1 = &image("Image1");
        pictureTimer = &timer(m_design.picture->timerName);
        pictureTimer->onTickOnce([this] { showPicture(); });
        if (m_design.picture->showsHint) {
            omake = &timer("omake");
            omake->onTick([this] { showHint(); });
        }
    } else {
        Command1 = &button("Command1");
        Command1->onClick([this] { goToNextScreen(); });
    }
}

void MessageScreen::formLoad()
{
    const std::vector<StoryLine>& lines = m_text->lines;
    RT_CHECK(lines.size() <= storyLines.size(), "a story text has at most 101 lines");
    storyLines.fill({});
    quickNext.fill(0);
    pageEnd.fill(0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        storyLines[i] = lines[i].text;
        quickNext[i] = lines[i].quickNext ? 1 : 0;
        pageEnd[i] = lines[i].pageEnd ? 1 : 0;
    }
    lineCount = static_cast<std::int16_t>(lines.size());
    textIndex = 0;
    lineSlot = 0;
    charCount = 0;
    lineLength = 0;
    restText.clear();
    waitTicks = pauseTicks;
    m_phase = Phase::Pausing;
    if (m_design.clock && !m_design.clock->nokoritimeyou)
        startSeconds = runSeconds;
    messagewaittimer.setEnabled(true);
}

void MessageScreen::formUnload()
{
    if (m_design.unloadsPictureLibrary)
        unloadOther("sozai");
}

void MessageScreen::startLine()
{
    messagewaittimer.setEnabled(false);
    restText = storyLine(textIndex);
    charCount = 0;
    lineLength = static_cast<std::int16_t>(Len(restText));
    m_phase = Phase::Typing;
    messagedisp.setEnabled(true);
}

void MessageScreen::typeCharacter()
{
    Label& slot = meslabel1[lineSlot];
    slot.setCaption(slot.caption() + Mid(restText, 1, 1));
    ++charCount;
    if (charCount == lineLength)
        endLine();
    else
        restText = Right(restText, lineLength - charCount);
}

void MessageScreen::endLine()
{
    messagedisp.setEnabled(false);
    ++lineSlot;
    waitTicks = quickNext[static_cast<std::size_t>(textIndex)] == 1 ? quickPauseTicks : pauseTicks;
    ++textIndex;
    const bool pageEndMark = pageEnd[static_cast<std::size_t>(textIndex - 1)] == 1;
    switch (afterLine(textIndex, lineCount, pageEndMark, lineSlot)) {
    case AfterLine::TextEnd:
        if (m_design.picture) {
            finishText();
        } else {
            m_phase = Phase::TextEnd;
            Command1->setVisible(true);
        }
        return;
    case AfterLine::PageEnd:
        m_phase = Phase::PageEnd;
        Command2.setVisible(true);
        return;
    case AfterLine::NextLine:
        m_phase = Phase::Pausing;
        messagewaittimer.setEnabled(true);
        return;
    }
}

void MessageScreen::turnPage()
{
    clearPage();
    // The new page's first line waits for the pause its predecessor set.
    m_phase = Phase::Pausing;
    messagewaittimer.setEnabled(true);
    Command2.setVisible(false);
}

void MessageScreen::clearPage()
{
    for (Label& line : meslabel1)
        line.setCaption({});
    lineSlot = 0;
}

void MessageScreen::completeLine()
{
    messagewaittimer.setEnabled(false);
    messagedisp.setEnabled(false);
    switch (m_phase) {
    case Phase::Pausing:
    case Phase::Typing:
        // Replaces whatever part of the line was typed; in a pause, the next line comes whole.
        meslabel1[lineSlot].setCaption(storyLine(textIndex));
        endLine();
        return;
    case Phase::PageEnd:
    case Phase::TextEnd:
    case Phase::Finished:
        return;
    }
}

void MessageScreen::finishText()
{
    m_phase = Phase::Finished;
    pictureTimer->setEnabled(true);
}

void MessageScreen::showPicture()
{
    Image1->setVisible(true);
    Command2.setVisible(false);
    if (omake)
        omake->setEnabled(true);
}

void MessageScreen::showHint()
{
    // No tick of omake arrives while its own handler waits in the box, so the hint shows once.
    msgBox(hintMessage);
    omake->setEnabled(false);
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
    return startSeconds;
}

const std::string& MessageScreen::storyLine(int index) const
{
    RT_CHECK(index >= 0 && index < lineCount, "the line being shown lies inside the text");
    return storyLines[static_cast<std::size_t>(index)];
}

} // namespace rinne
