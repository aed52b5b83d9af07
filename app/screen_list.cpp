#include "app/screen_list.h"

#include "flow/maintitle.h"
#include "flow/picture_library.h"
#include "flow/warpzone.h"
#include "games/ninepazzle/ninepazzle.h"

#include <memory>

namespace rinne {
namespace {
template <class S> rt::ScreenEntry entry(const char* name)
{
    return {name, [](rt::ScreenManager& manager) -> std::unique_ptr<rt::Screen> { return std::make_unique<S>(manager); }};
}
rt::ScreenEntry notBuiltYet(const char* name)
{
    return {name, {}};
}
} // namespace

std::vector<rt::ScreenEntry> gameScreens()
{
    return {
        entry<Maintitle>("maintitle"),
        entry<Warpzone>("warpzone"),
        entry<PictureLibrary>("sozai"),
        notBuiltYet("mesarea1"),
        notBuiltYet("mesarea2"),
        notBuiltYet("mesarea3"),
        notBuiltYet("mesarea4"),
        notBuiltYet("mesarea5"),
        notBuiltYet("mesarea6"),
        notBuiltYet("mesarea7"),
        notBuiltYet("mesareaepi1"),
        notBuiltYet("mesareaepi2"),
        notBuiltYet("mesareaepi3"),
        notBuiltYet("gameover"),
        notBuiltYet("gameover2"),
        entry<Ninepazzle>("ninepazzle"),
        notBuiltYet("slotmashine"),
        notBuiltYet("keysearch2"),
        notBuiltYet("manasugo"),
        notBuiltYet("movemove"),
        notBuiltYet("purasufight"),
        notBuiltYet("bossbuttle"),
    };
}

} // namespace rinne
