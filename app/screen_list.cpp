#include "app/screen_list.h"

#include "flow/maintitle.h"
#include "flow/picture_library.h"
#include "flow/warpzone.h"
#include "games/bossbuttle/bossbuttle.h"
#include "games/keysearch2/keysearch2.h"
#include "games/manasugo/manasugo.h"
#include "games/movemove/movemove.h"
#include "games/ninepazzle/ninepazzle.h"
#include "games/purasufight/purasufight.h"
#include "games/slotmashine/slotmashine.h"
#include "story/story_screens.h"

#include <memory>

namespace rinne {
namespace {
// A screen class declares its exits (S::exits()) where its hand-overs are written; the picture library
// is never shown and hands over to nothing.
template <class S> rt::ScreenEntry entry(const char* name, rt::ScreenKind kind)
{
    std::vector<std::string> exits;
    if constexpr (requires { S::exits(); })
        exits = S::exits();
    return {name, kind,
            [](rt::ScreenManager& manager) -> std::unique_ptr<rt::Screen> { return std::make_unique<S>(manager); },
            std::move(exits)};
}
} // namespace

std::vector<rt::ScreenEntry> gameScreens()
{
    return {
        entry<Maintitle>(firstScreen, rt::ScreenKind::Menu),
        entry<Warpzone>("warpzone", rt::ScreenKind::Menu),
        entry<PictureLibrary>("sozai", rt::ScreenKind::Library),
        storyScreen("mesarea1"),
        storyScreen("mesarea2"),
        storyScreen("mesarea3"),
        storyScreen("mesarea4"),
        storyScreen("mesarea5"),
        storyScreen("mesarea6"),
        storyScreen("mesarea7"),
        storyScreen("mesareaepi1"),
        storyScreen("mesareaepi2"),
        storyScreen("mesareaepi3"),
        storyScreen("gameover"),
        storyScreen("gameover2"),
        entry<Ninepazzle>("ninepazzle", rt::ScreenKind::Game),
        entry<Slotmashine>("slotmashine", rt::ScreenKind::Game),
        entry<Keysearch2>("keysearch2", rt::ScreenKind::Game),
        entry<Manasugo>("manasugo", rt::ScreenKind::Game),
        entry<Movemove>("movemove", rt::ScreenKind::Game),
        entry<Purasufight>("purasufight", rt::ScreenKind::Game),
        entry<Bossbuttle>("bossbuttle", rt::ScreenKind::Game),
    };
}

} // namespace rinne
