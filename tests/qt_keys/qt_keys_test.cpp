// The game by keys in the real windows (offscreen): keys sent to the widget Qt gives the focus to, as a
// keyboard would, from the title through the story into the puzzle and out of it; what Qt's
// accessibility tells a screen reader of each window on the way; a message box as an alert that takes
// the focus and gives it back; the focus frame after keys only.

#include "app/qt/qt_host.h"
#include "app/qt/widgets.h"
#include "app/screen_list.h"
#include "runtime/game_speed.h"
#include "support/qt_game.h"
#include "support/qt_key_player.h"
#include "support/shortest_solve.h"
#include "support/test_screen.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {
using namespace rt;
using testing_support::QtGame;

struct KeyPlayer {
    QtGame& game;
    testing_support::QtKeyPlayer keys{game.host};

    Screen& screen(const char* name) { return *game.manager.loaded(name); }
    qthost::GameWindow& window(const char* name) { return *game.host.window(screen(name)); }
    void key(const char* name, Qt::Key qtKey) { keys.key(screen(name), qtKey); }
    void press(const char* name, const char* control, int index = notAnArray)
    {
        keys.press(screen(name), screen(name).find(control, index));
    }
    bool shown(const char* name, const char* control)
    {
        Screen* s = game.manager.loaded(name);
        return s && s->visible() && s->find(control)->visible();
    }
    // Enter shows each line whole; at a page end, Tab to NEXT PAGE and Enter; at the end, the final button.
    void readStory(const char* name)
    {
        ASSERT_TRUE(game.waitFor([&] { return game.manager.loaded(name) && game.manager.loaded(name)->visible(); }));
        for (int round = 0; round < 400 && !shown(name, "Command1"); ++round) {
            if (shown(name, "Command2"))
                press(name, "Command2");
            else
                key(name, Qt::Key_Return);
            QTest::qWait(5);
        }
        ASSERT_TRUE(shown(name, "Command1")) << name;
        press(name, "Command1");
    }
};

// RINNE_KEYS_GRAB=folder keeps what a window showed at a moment, to look at the focus frame by eye.
void keepPicture(QWidget& window, const char* name)
{
    if (const char* folder = std::getenv("RINNE_KEYS_GRAB"))
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// The accessibility tree of a window as a screen reader reads it: role, name and description of every
// child it may show, one a line.
std::string treeText(QWidget& window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    std::string text = "window \"" + root->text(QAccessible::Name).toStdString() + "\"";
    if (!root->text(QAccessible::Description).isEmpty())
        text += " (" + root->text(QAccessible::Description).toStdString() + ")";
    text += "\n";
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        const char* roleName = role == QAccessible::Button         ? "button"
                               : role == QAccessible::PushButton   ? "button"
                               : role == QAccessible::StaticText   ? "text"
                               : role == QAccessible::Notification ? "announcement"
                               : role == QAccessible::Graphic      ? "picture"
                                                                   : "other";
        text += std::string("  ") + roleName + " \"" + child->text(QAccessible::Name).toStdString() + "\"";
        if (child->state().focused)
            text += " [focused]";
        else if (child->state().focusable)
            text += " [focusable]";
        text += "\n";
    }
    return text;
}

TEST(QtKeys, FromTheTitleThroughTheStoryAndThePuzzleByKeysAlone)
{
    QtGame game(rinne::gameScreens(), rt::GameSpeed::fastest);
    game.manager.start("maintitle");
    KeyPlayer player{game};
    ASSERT_TRUE(game.waitFor([&] { return game.windowOf("maintitle")->isExposed(); }));

    // The hidden area select by keys: the title's label takes focus like any clickable label.
    for (int i = 0; i < 10; ++i)
        player.press("maintitle", "Label1");
    EXPECT_TRUE(player.shown("maintitle", "Command2")) << "ten presses are ten clicks";
    const std::string title = treeText(player.window("maintitle"));
    std::printf("--- maintitle, as a screen reader reads it\n%s", title.c_str());
    EXPECT_NE(title.find("button \"はじめから\" [focusable]"), std::string::npos) << title;
    EXPECT_NE(title.find("[focused]"), std::string::npos) << title;
    auto* frame = player.window("maintitle").findChild<QWidget*>(QStringLiteral("focusFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible()) << "the focus shows after a key";
    keepPicture(player.window("maintitle"), "maintitle-by-keys");
    QTest::mouseClick(game.host.widget(*game.manager.loaded("maintitle")->find("Label1")), Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible()) << "and never after a click";

    player.press("maintitle", "Command1");
    player.readStory("mesarea1");
    player.readStory("mesarea2");
    ASSERT_TRUE(game.waitFor([&] { return !player.shown("ninepazzle", "Image3"); })) << "the title card goes";
    for (int cell : testing_support::shortestSolve())
        player.press("ninepazzle", "puzmove", cell);
    ASSERT_TRUE(game.waitFor([&] { return player.shown("ninepazzle", "Command1"); }));
    keepPicture(player.window("ninepazzle"), "ninepazzle-by-keys");
    const std::string puzzle = treeText(player.window("ninepazzle"));
    std::printf("--- ninepazzle solved by keys, as a screen reader reads it\n%s", puzzle.c_str());
    EXPECT_NE(puzzle.find("button \"タイル9\""), std::string::npos) << puzzle;
    player.press("ninepazzle", "Command1");
    ASSERT_TRUE(game.waitFor([&] { return game.manager.loaded("mesarea3") != nullptr; }));
    ASSERT_TRUE(game.waitFor([&] { return !player.window("mesarea3").lastAnnounced().isEmpty(); }))
        << "a typed line is said";
    const std::string story = treeText(player.window("mesarea3"));
    std::printf("--- mesarea3 as its lines type, as a screen reader reads it\n%s", story.c_str());
    EXPECT_NE(story.find("announcement \"" + player.window("mesarea3").lastAnnounced().toStdString()),
              std::string::npos)
        << story;
}

TEST(QtKeys, AMessageBoxIsAnAlertThatTakesTheFocusAndGivesItBack)
{
    using testing_support::TestScreen;
    QtGame game({testing_support::testEntry(
        "asks", {button("first", pxRect(10, 10, 80, 24), "一"), button("ask", pxRect(10, 50, 80, 24), "聞く")},
        [](TestScreen& s) {
            s.button("first").onClick([] {});
            s.button("ask").onClick([&s] { s.msgBox({.title = "題", .text = "本文"}); });
        })});
    game.manager.start("asks");
    KeyPlayer player{game};
    ASSERT_TRUE(game.waitFor([&] { return game.windowOf("asks")->isExposed(); }));
    QString role, name, description, focusedText;
    QTimer::singleShot(100, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("messageBox") || !top->isVisible())
                continue;
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(top);
            role = box->role() == QAccessible::AlertMessage ? "alert" : "other";
            name = box->text(QAccessible::Name);
            description = box->text(QAccessible::Description);
            QWidget* focused = top->focusWidget();
            focusedText = focused ? focused->property("text").toString() : QString();
            QTest::keyClick(focused ? focused : top, Qt::Key_Return);
        }
    });
    player.press("asks", "ask");
    EXPECT_EQ(role, "alert");
    EXPECT_EQ(name, "題");
    EXPECT_EQ(description, "本文");
    EXPECT_FALSE(focusedText.isEmpty()) << "the box's OK button has the focus";
    EXPECT_EQ(player.window("asks").focusWidget(), game.host.widget(*game.manager.loaded("asks")->find("ask")))
        << "the focus is back where it was";
}

} // namespace
