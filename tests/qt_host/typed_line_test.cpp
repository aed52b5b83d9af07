// A line typed a letter at a time is laid out whole: a letter shows, from the moment it is typed, where
// it stands once the whole line shows, on the same line, so no word jumps to the next line as it grows.
// Each line of the table is typed into a label in the story's face, and the label as drawn after every
// letter is held against the same label showing the whole line as its caption: nothing may show where
// the whole line has no ink, nothing shown may go, each letter must add ink, and the last letter must
// leave exactly the whole line's picture.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "runtime/conversions.h"
#include "runtime/layout.h"
#include "support/qt_game.h"
#include "support/test_screen.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

// A story line's label is 9135 twips wide, in 15.75 points; this one is tall enough to show every line
// it wraps to.
constexpr int storyLineWidthPx = 609;
constexpr int labelHeightPx = 200;
constexpr double storyPoints = 15.75;

struct TypedLineCase {
    const char* name;
    std::string line;
    bool wraps;
    // The label's width: the story's, or else just as wide as `edge` takes, and `slackPx` more.
    std::string edge = {};
    int slackPx = 0;
};

// A label just as wide as a word's first letters (an edge ending mid-word) is where typing onto the end of
// the line would make the word jump down as it grows.
const TypedLineCase typedLineCases[] = {
    {"JapaneseShort", "「ふぁ……よく寝たぁ。ソウタ、おはよー」", false},
    {"JapaneseWrapping",
     "街の景色はとっくに消え、窓の外は深い森。列車はまだ走り続けていて、どこまで行くのかは誰も知らない。", true},
    // A full stop may not start a line: the letter before it goes down with it.
    {"JapaneseFullStopTakesItsLetterDown", "街の景色はとっくに消え、窓の外は深い森。列車はまだ走る。", true,
     "街の景色はとっくに消え、窓の外は深い森"},
    {"EnglishShort", "Good morning, Sota!", false},
    {"EnglishWrapping",
     "Rinne rubbed her eyes and looked out of the window, where the town had long since given way to a deep, dark "
     "forest that went on and on.",
     true},
    {"EnglishWordGoesDown", "Rinne rubbed her eyes and looked out of the window, where the town had gone.", true,
     "Rinne rubbed her eyes and looked out of the win"},
    // At the story's width, a word of half its width: its first letters fit after the words before it.
    {"LongWordGoesDown",
     "Out of nowhere Rinne said the word Pneumonoultramicroscopicsilicovolcanoconiosis, and sighed.", true},
    {"WordEndsAtTheEdge", "The forest went on and on, tree after tree.", true, "The forest went on and on,", 0},
    {"WordEndsJustPastTheEdge", "The forest went on and on, tree after tree.", true, "The forest went on and on,", -1},
    {"LineEndsAtTheEdge", "The forest went on and on.", false, "The forest went on and on.", 0},
    {"LineEndsJustPastTheEdge", "The forest went on and on.", true, "The forest went on and on.", -1},
};

QImage drawn(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // the letters alone, on white
    return image;
}

bool inked(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// The first pixel with ink in `part` and none in `whole`.
std::optional<QPoint> inkBeyond(const QImage& part, const QImage& whole)
{
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (inked(part, x, y) && !inked(whole, x, y))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

std::string where(const QPoint& point)
{
    return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

void PrintTo(const TypedLineCase& typed, std::ostream* out)
{
    *out << typed.name;
}

class TypedLine : public testing::TestWithParam<TypedLineCase> {};

TEST_P(TypedLine, EveryLetterShowsWhereTheWholeLinePutsIt)
{
    const TypedLineCase& typed = GetParam();
    const QString line = QString::fromStdString(typed.line);
    testing_support::qtApplication();
    const QFontMetricsF metrics(qthost::designFont(rt::Font{storyPoints}));
    const int width = typed.edge.empty()
                          ? storyLineWidthPx
                          : static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(typed.edge)))) +
                                typed.slackPx;
    const rt::Layout layout{rt::label("line", rt::pxRect(0, 0, width, labelHeightPx)).points(storyPoints)};
    testing_support::QtGame game({testing_support::testEntry("typing", layout)});
    game.manager.start("typing");
    rt::Label& label = game.manager.loaded("typing")->label("line");
    QWidget& widget = *game.host.widget(label);
    const bool wraps = metrics.boundingRect(QRectF(0, 0, width, labelHeightPx), Qt::TextWordWrap, line).height() >
                       1.5 * metrics.height();
    ASSERT_EQ(wraps, typed.wraps) << "the line does not wrap as the case means it to";

    label.setCaption(typed.line);
    const QImage whole = drawn(widget);
    label.typeLine(typed.line);
    QImage before = drawn(widget);
    QImage blank(before.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(before == blank) << "a letter shows before any is typed";
    const int letters = rt::Len(typed.line);
    for (int shown = 1; shown <= letters; ++shown) {
        label.revealLetters(shown);
        const QImage now = drawn(widget);
        const std::string letter = rt::Mid(typed.line, shown, 1);
        const std::string at =
            "after " + std::to_string(shown) + " letters, \"" + rt::Mid(typed.line, 1, shown) + "\": ";
        if (const auto stray = inkBeyond(now, whole))
            FAIL() << at << "ink at " << where(*stray) << ", where the whole line has none";
        if (const auto gone = inkBeyond(before, now))
            FAIL() << at << "the ink at " << where(*gone) << " has gone";
        if (letter != " " && now == before)
            FAIL() << at << "the letter '" << letter << "' added no ink";
        before = now;
    }
    EXPECT_TRUE(before == whole) << "the line typed out differs from the whole line shown as a caption";
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedLine, testing::ValuesIn(typedLineCases),
                         [](const testing::TestParamInfo<TypedLineCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
