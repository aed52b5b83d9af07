/*
 * Lists the catalogue's pictures whose names begin with the screen's name and an underscore, so a
 * host can prepare them before the screen opens.
 */
#include "runtime/pictures_ahead.h"

#include <string>

namespace rt {

std::vector<Picture> picturesAtOpening(const ScreenEntry& screen)
{
    std::vector<Picture> pictures;
    if (!screen.picturesAtOpening)
        return pictures;
    const std::string prefix = screen.name + '_';
    for (const PictureInfo& info : pictureCatalogue()) {
        if (info.name.compare(0, prefix.size(), prefix) == 0)
            pictures.push_back(&info);
    }
    return pictures;
}

} // namespace rt
