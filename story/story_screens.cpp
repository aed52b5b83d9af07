/*
 * Holds the twelve screen designs, built once in story order, and makes each one's entry in the
 * screen list. storyScreen parses the screen's text and keeps it in a StoryTexts shared by the
 * entry's factory. Each time the factory builds a MessageScreen, it asks that StoryTexts for the
 * text in the manager's current language, which is translated on first request and reused
 * afterwards. A design with no next screen becomes an End entry, since it closes on a picture.
 */
#include "story/story_screens.h"

#include "runtime/check.h"
#include "story/story_text.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rinne {
namespace {
using rt::Border;

// Tops step 480 twips from the first: evenTops(360) gives 360, 840, and so on up to 360 + 480 × 11
// = 5640.
constexpr std::array<int, pageSlots> evenTops(int firstTopTwips)
{
    std::array<int, pageSlots> tops{};
    for (int i = 0; i < pageSlots; ++i)
        tops[static_cast<std::size_t>(i)] = firstTopTwips + 480 * i;
    return tops;
}

constexpr LineLayout standardLines{480, evenTops(360)};
// Same tops as the standard layout, only 120 twips further left.
constexpr LineLayout epilogueLines{360, evenTops(360)};
// Hand-placed on the time-up screen, hence the uneven steps.
constexpr LineLayout gameoverLines{360, {120, 600, 1080, 1560, 2040, 2400, 2880, 3480, 3960, 4440, 4920, 5400}};
// Starts 120 twips higher than the even layouts, so its last label's top is 240 + 5280 = 5520.
constexpr LineLayout gameover2Lines{480, evenTops(240)};

const rt::WindowDesign messagePart{"メッセージパート", 659, 473, Border::Fixed, {}};
// Used only by mesarea7; it differs from messagePart in size and in its sizable border.
const rt::WindowDesign lastMessagePart{"メッセージパート", 657, 471, Border::Sizable, {}};
const rt::WindowDesign epilogue{"エピローグ", 659, 473, Border::Fixed, {}};
const rt::WindowDesign lastEpilogue{"エピローグ", 638, 473, Border::Fixed, {}};
const rt::WindowDesign timeUp{"げーむおーばー", 638, 452, Border::Fixed, {}};
const rt::WindowDesign bossDefeat{"げーむおーばー", 638, 478, Border::Fixed, {}};

// minute, "分", second, "秒"
constexpr clock::Placement clockAt448{448, 0, 504, 0, 520, 0, 576, 0};
constexpr clock::Placement clockAt464{464, 0, 520, 0, 536, 0, 592, 0};
constexpr clock::Placement clockAt472{472, 0, 528, 0, 544, 0, 600, 0};
constexpr clock::Placement clockAt488{488, 0, 528, 0, 544, 0, 600, 0};

// Screens with a picture ending leave the caption and next screen empty, and that empty next
// screen is what storyScreen reads to mark them End. Of the clock screens, only mesarea3 has no
// nokoritimeyou caption, and only mesarea5 shows it.
std::vector<MessageScreenDesign> makeDesigns()
{
    //        name           window           lines           button     final caption     next screen
    //        clock: placement, minute, second, nokoritimeyou, shown       picture ending      unloads sozai
    return {
        {"mesarea1",
         messagePart,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "NEXT AREA"),
         "mesarea2",
         {},
         {},
         false},
        {"mesarea2",
         messagePart,
         standardLines,
         248,
         432,
         rt::shownIn("finalCaption", "Challenge"),
         "ninepazzle",
         {},
         {},
         false},
        {"mesarea3",
         messagePart,
         standardLines,
         280,
         432,
         rt::shownIn("finalCaption", "挑戦っ！"),
         "slotmashine",
         StoryClock{clockAt448, "30", "0", nullptr, false},
         {},
         false},
        {"mesarea4",
         messagePart,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "Challenge"),
         "keysearch2",
         StoryClock{clockAt464, "26", "40", "1600", false},
         {},
         false},
        {"mesarea5",
         messagePart,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "BUTTLE"),
         "movemove",
         StoryClock{clockAt464, "18", "31", "1111", true},
         {},
         false},
        {"mesarea6",
         messagePart,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "Challenge"),
         "purasufight",
         StoryClock{clockAt472, "16", "20", "980", false},
         {},
         false},
        {"mesarea7",
         lastMessagePart,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "Challenge"),
         "bossbuttle",
         StoryClock{clockAt488, "8", "0", "480", false},
         {},
         false},
        {"mesareaepi1",
         epilogue,
         epilogueLines,
         248,
         432,
         rt::shownIn("finalCaption", "次のパートへ"),
         "mesareaepi2",
         {},
         {},
         true},
        {"mesareaepi2",
         epilogue,
         standardLines,
         256,
         432,
         rt::shownIn("finalCaption", "数時間後・・"),
         "mesareaepi3",
         {},
         {},
         true},
        {"mesareaepi3",
         lastEpilogue,
         standardLines,
         256,
         432,
         "",
         "",
         {},
         PictureEnding{"imagevisi", 2000, "mesareaepi3_Image1", true},
         false},
        {"gameover",
         timeUp,
         gameoverLines,
         248,
         416,
         "",
         "",
         {},
         PictureEnding{"imagevisi", 1000, "gameover_Image1", false},
         true},
        {"gameover2",
         bossDefeat,
         gameover2Lines,
         256,
         424,
         "",
         "",
         {},
         PictureEnding{"imgvisi", 1000, "gameover_Image1", false},
         false},
    };
}

// The screen's text in each language it is shown in, translated the first time: the same lines, marks
// and pages, each line translated whole (a line's words never move to another line, so the pages turn
// where they do in Japanese).
class StoryTexts {
public:
    // Parses at construction, so a missing text (an empty view) or a malformed one stops the
    // program as soon as the entry is made.
    explicit StoryTexts(std::string_view name) : m_name(name)
    {
        const std::string_view source = embeddedStoryText(name);
        RT_CHECK(!source.empty(), "no story text is built in for %.*s", static_cast<int>(name.size()), name.data());
        m_original = parseStoryText(source);
    }

    // Cached by the Language object's address, so two distinct Language objects get separate
    // translations. Every screen built in one language shares the same immutable text.
    std::shared_ptr<const StoryText> in(const rt::Language& language)
    {
        const std::lock_guard<std::mutex> lock(m_mutex); // the screen list is shared by every game of a process
        auto found = m_texts.find(&language);
        if (found == m_texts.end()) {
            // Copying the parsed original keeps each line's marks, so only the words change and
            // the pages turn in the same places.
            StoryText text = m_original;
            for (StoryLine& line : text.lines)
                line.text = language.translate(line.text, m_name);
            found = m_texts.emplace(&language, std::make_shared<const StoryText>(std::move(text))).first;
        }
        return found->second;
    }

private:
    std::string m_name;
    StoryText m_original;
    std::map<const rt::Language*, std::shared_ptr<const StoryText>> m_texts;
    std::mutex m_mutex;
};

} // namespace

const std::vector<MessageScreenDesign>& storyScreenDesigns()
{
    // Built on first call; a function-local static is initialised once even when several threads
    // reach it together.
    static const std::vector<MessageScreenDesign> designs = makeDesigns();
    return designs;
}

const MessageScreenDesign& storyScreenDesign(std::string_view name)
{
    for (const MessageScreenDesign& design : storyScreenDesigns()) {
        if (design.name == name)
            return design;
    }
    // A name not in the catalogue stops the program here.
    RT_CHECK(false, "not a message screen");
}

rt::ScreenEntry storyScreen(const char* name)
{
    const MessageScreenDesign& design = storyScreenDesign(name);
    // The text is parsed here, once per entry, not each time the screen opens.
    auto texts = std::make_shared<StoryTexts>(name);
    std::vector<std::string> exits;
    if (*design.nextScreen != '\0')
        exits.push_back(design.nextScreen);
    // A message screen with no final button ends the run on its picture.
    const rt::ScreenKind kind = exits.empty() ? rt::ScreenKind::End : rt::ScreenKind::Story;
    return {name, kind,
            [&design, texts](rt::ScreenManager& manager) -> std::unique_ptr<rt::Screen> {
                return std::make_unique<MessageScreen>(manager, design, texts->in(manager.language()));
            },
            std::move(exits), false};
}

} // namespace rinne
