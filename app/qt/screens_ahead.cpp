#include "app/qt/screens_ahead.h"

#include <string>

namespace qthost {
namespace {

struct Exits {
    std::string_view screen;
    std::vector<std::string_view> next;
};

// Kept beside the screens' own hand-overs by tests/qt_pictures, which plays whole runs and every warp.
const std::vector<Exits>& allExits()
{
    static const std::vector<Exits> exits = {
        {"mesarea1", {"mesarea2"}},
        {"mesarea2", {"ninepazzle"}},
        {"mesarea3", {"slotmashine"}},
        {"mesarea4", {"keysearch2"}},
        {"mesarea5", {"movemove"}},
        {"mesarea6", {"purasufight"}},
        {"mesarea7", {"bossbuttle"}},
        {"mesareaepi1", {"mesareaepi2"}},
        {"mesareaepi2", {"mesareaepi3"}},
        {"maintitle", {"mesarea1", "warpzone"}},
        {"warpzone", {"maintitle", "mesarea1", "mesarea2", "ninepazzle", "mesarea3", "slotmashine", "mesarea4",
                      "keysearch2", "manasugo", "mesarea5", "movemove", "mesarea6", "purasufight", "mesarea7",
                      "bossbuttle", "mesareaepi1", "mesareaepi2"}},
        {"ninepazzle", {"mesarea3", "gameover"}},
        {"slotmashine", {"mesarea4", "gameover"}},
        {"keysearch2", {"manasugo", "gameover"}},
        {"manasugo", {"mesarea5", "gameover"}},
        {"movemove", {"mesarea6", "gameover"}},
        {"purasufight", {"mesarea7", "gameover"}},
        {"bossbuttle", {"mesareaepi1", "gameover2"}},
    };
    return exits;
}

bool isStoryScreen(std::string_view screen)
{
    return screen.substr(0, 7) == "mesarea" || screen.substr(0, 8) == "gameover";
}

} // namespace

std::vector<std::string_view> screensAfter(std::string_view screen)
{
    for (const Exits& exits : allExits()) {
        if (exits.screen == screen)
            return exits.next;
    }
    return {};
}

std::vector<rt::Picture> picturesAtOpening(std::string_view screen)
{
    std::vector<rt::Picture> pictures;
    if (isStoryScreen(screen))
        return pictures;
    const std::string prefix = std::string(screen) + '_';
    for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
        if (info.name.compare(0, prefix.size(), prefix) == 0)
            pictures.push_back(&info);
    }
    return pictures;
}

} // namespace qthost
