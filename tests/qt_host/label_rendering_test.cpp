// The story's line labels type a letter at a time and repaint only what each letter adds; the screens
// must look exactly as a plain word-wrapped QLabel drew them before. Every story screen is typed out
// in the real windows, page by page, and at each page end three pictures of the window must agree:
// what the letter-by-letter repaints left on the window, the window drawn afresh, and the window
// drawn afresh with QLabels set up as the labels used to be. Drawn afresh at twice the pixels as well,
// the new labels and the QLabels must still agree.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "runtime/game_speed.h"
#include "story/story_screens.h"
#include "support/qt_game.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using testing_support::QtGame;

// The label exactly as the host made it before it drew its own text.
std::unique_ptr<QLabel> labelAsBefore(const rt::Label& label, qthost::LabelWidget& now)
{
    auto old = std::make_unique<QLabel>(now.parentWidget());
    old->setTextFormat(Qt::PlainText);
    old->setWordWrap(true);
    old->setMargin(0);
    old->setIndent(0);
    old->setContentsMargins(0, 0, 0, 0);
    old->setGeometry(now.geometry());
    old->setFont(now.font());
    old->setAlignment(Qt::AlignTop | (label.alignment() == rt::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    old->setAutoFillBackground(label.isOpaque());
    old->setPalette(now.palette());
    old->setText(now.text());
    old->stackUnder(&now);
    old->setVisible(now.isVisible());
    return old;
}

QImage drawn(QWidget& window, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

// The window drawn with the labels swapped for QLabels set up as before, then swapped back.
QImage drawnAsBefore(QtGame& game, rt::Screen& screen, qreal ratio)
{
    std::vector<std::unique_ptr<QLabel>> before;
    std::vector<QWidget*> hidden;
    for (rt::Control* control : screen.controls()) {
        if (control->kind() != rt::ControlKind::Label)
            continue;
        auto* now = static_cast<qthost::LabelWidget*>(game.host.widget(*control));
        before.push_back(labelAsBefore(static_cast<rt::Label&>(*control), *now));
        if (now->isVisible()) {
            now->hide();
            hidden.push_back(now);
        }
    }
    const QImage image = drawn(*game.host.window(screen), ratio);
    for (QWidget* widget : hidden)
        widget->show();
    return image;
}

// What the window system was last given for the window: the sum of every partial repaint, once the
// updates still on their way (a button shown in the tick that typed the last letter) have been painted.
QImage onTheWindow(QWidget& window)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The first differing pixel, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "none";
}

bool atPageEnd(rt::Screen& story)
{
    return story.button("Command2").visible();
}

bool atTextEnd(rt::Screen& story)
{
    return !story.timer("messagewaittimer").isEnabled() && !story.timer("messagedisp").isEnabled() && !atPageEnd(story);
}

class StoryScreenRendering : public testing::TestWithParam<std::string> {};

TEST_P(StoryScreenRendering, EveryPageEndLooksAsThePlainLabelsDrewIt)
{
    QtGame game(rinne::gameScreens(), rt::GameSpeed::fastest);
    game.manager.start(GetParam());
    rt::Screen& story = *game.manager.loaded(GetParam());
    for (int page = 1;; ++page) {
        ASSERT_TRUE(game.waitFor([&] { return atPageEnd(story) || atTextEnd(story); }, 20000)) << "page " << page;
        QWidget& window = *game.host.window(story);
        const QImage typed = onTheWindow(window);
        const QImage afresh = drawn(window, 1);
        const QImage before = drawnAsBefore(game, story, 1);
        EXPECT_TRUE(typed == afresh) << GetParam() << " page " << page
                                     << ": the letter-by-letter repaints differ from a fresh drawing, "
                                     << firstDifference(typed, afresh);
        EXPECT_TRUE(afresh == before) << GetParam() << " page " << page << ": the labels differ from QLabels, "
                                      << firstDifference(afresh, before);
        const QImage afresh2 = drawn(window, 2);
        const QImage before2 = drawnAsBefore(game, story, 2);
        EXPECT_TRUE(afresh2 == before2) << GetParam() << " page " << page
                                        << " at ratio 2: the labels differ from QLabels, "
                                        << firstDifference(afresh2, before2);
        if (HasFailure()) {
            typed.save(QString::fromStdString("/tmp/label-" + GetParam() + "-typed.png"));
            before.save(QString::fromStdString("/tmp/label-" + GetParam() + "-before.png"));
            afresh.save(QString::fromStdString("/tmp/label-" + GetParam() + "-afresh.png"));
            return;
        }
        if (!atPageEnd(story))
            return;
        game.manager.deliverClick(story, &story.button("Command2"));
    }
}

std::vector<std::string> storyScreenNames()
{
    std::vector<std::string> names;
    for (const rinne::MessageScreenDesign& design : rinne::storyScreenDesigns())
        names.push_back(design.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryStoryScreen, StoryScreenRendering, testing::ValuesIn(storyScreenNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
