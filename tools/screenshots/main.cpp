// rinne-screenshots: redraws the README's screenshots from the real Qt host, so they can follow any
// change to a screen. Each shot starts a fresh game with a fixed seed at the area select, presses a warp
// button as a player would, waits until the screen shows what the shot is for (a game's title card
// gone, a story page typed out), and grabs the window.
//
//   rinne-screenshots [--out DIR] [--moments FILE] [--lang ja|en]      (default: docs, ja)
//
// With --moments it shoots the moments in play FILE lists instead (each game after a few moves: the
// browser tests compare the web page with them; moments.cpp).
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; with QT_SCALE_FACTOR=2 the
// shots come out at twice the size, as a HiDPI screen shows them.

#include "tools/screenshots/game_session.h"

#include "app/qt/widgets.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {
using shots::Game;

enum class Wait { Nothing, TitleCardGone, PageTyped };

struct Shot {
    const char* screen;
    const char* file;
    Wait wait;
};

// The title, the first story screen and the seven games.
const Shot readmeShots[] = {
    {"maintitle", "title-screen.png", Wait::Nothing},
    {"mesarea1", "screen-mesarea1.png", Wait::PageTyped},
    {"ninepazzle", "screen-ninepazzle.png", Wait::TitleCardGone},
    {"slotmashine", "screen-slotmashine.png", Wait::TitleCardGone},
    {"keysearch2", "screen-keysearch2.png", Wait::TitleCardGone},
    {"manasugo", "screen-manasugo.png", Wait::TitleCardGone},
    {"movemove", "screen-movemove.png", Wait::TitleCardGone},
    {"purasufight", "screen-purasufight.png", Wait::TitleCardGone},
    {"bossbuttle", "screen-bossbuttle.png", Wait::TitleCardGone},
};

const Shot* shotOf(const std::string& screen)
{
    for (const Shot& shot : readmeShots) {
        if (screen == shot.screen)
            return &shot;
    }
    return nullptr;
}

// Every game opens with a picture over its whole window, which a timer takes away.
bool showsTitleCard(const rt::Screen& screen)
{
    for (const rt::Control* control : screen.controls()) {
        const rt::Rect& r = control->rect();
        if (control->kind() == rt::ControlKind::Image && control->visible() && r.left <= 0 && r.top <= 0 &&
            rt::toPixels(r.width) >= screen.window().clientWidthPx &&
            rt::toPixels(r.height) >= screen.window().clientHeightPx)
            return true;
    }
    return false;
}

// A story page is typed out when NEXT PAGE or the final button shows.
bool pageTyped(const rt::Screen& screen)
{
    for (const char* name : {"Command1", "Command2"}) {
        const rt::Control* button = screen.find(name);
        if (button && button->visible())
            return true;
    }
    return false;
}

bool ready(const rt::Screen& screen, Wait wait)
{
    switch (wait) {
    case Wait::Nothing: return true;
    case Wait::TitleCardGone: return !showsTitleCard(screen);
    case Wait::PageTyped: return pageTyped(screen);
    }
    return true;
}

bool grab(Game& game, rt::Screen& screen, const Shot& shot, const QDir& out)
{
    if (!shots::waitUntil([&] { return ready(screen, shot.wait); })) {
        std::fprintf(stderr, "rinne-screenshots: %s never became ready for its shot\n", shot.screen);
        return false;
    }
    return shots::grabWindow(game, screen, shot.file, out);
}

} // namespace

int main(int argc, char** argv)
{
    QString outDir = QStringLiteral("docs");
    QString momentsFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outDir = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--moments") == 0 && i + 1 < argc) {
            momentsFile = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc && rt::findLanguage(argv[i + 1])) {
            shots::shotLanguage() = rt::findLanguage(argv[++i]);
        } else {
            std::fprintf(stderr, "Usage: rinne-screenshots [--out DIR] [--moments FILE] [--lang %s]\n",
                         rt::languageCodes().c_str());
            return 2;
        }
    }
    const QDir out(outDir);
    if (!out.exists()) {
        std::fprintf(stderr, "rinne-screenshots: no folder %s\n", qPrintable(outDir));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> app = qthost::makeApplication(argc, argv);
    if (!momentsFile.isEmpty())
        return shots::shootMoments(momentsFile, out) ? 1 : 0;

    std::set<std::string> taken;
    int failures = 0;
    {
        Game game("maintitle");
        failures += !grab(game, *game.manager.loaded("maintitle"), *shotOf("maintitle"), out);
        taken.insert("maintitle");
    }
    // The warp buttons name their screens only by caption: press each in a fresh game and see where
    // it leads.
    const std::size_t controlCount = Game("warpzone").manager.loaded("warpzone")->controls().size();
    for (std::size_t i = 0; i < controlCount; ++i) {
        Game game("warpzone");
        rt::Control* control = game.manager.loaded("warpzone")->controls()[i];
        auto* button = qobject_cast<QAbstractButton*>(game.host.widget(*control));
        if (!button || control->name().rfind("warpbutton", 0) != 0)
            continue;
        button->click();
        rt::Screen* screen = game.shown();
        const Shot* shot = screen ? shotOf(screen->name()) : nullptr;
        if (!shot || taken.count(shot->screen))
            continue;
        failures += !grab(game, *screen, *shot, out);
        taken.insert(shot->screen);
    }
    for (const Shot& shot : readmeShots) {
        if (!taken.count(shot.screen)) {
            std::fprintf(stderr, "rinne-screenshots: no warp button leads to %s\n", shot.screen);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
