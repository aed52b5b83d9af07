/*
 * Collects the catalogue pictures named after a screen, for the host to decode before that screen
 * opens.
 */
#include "app/qt/screens_ahead.h"

#include <string>

namespace qthost {

std::vector<rt::Picture> picturesAtOpening(const rt::ScreenEntry& screen)
{
    std::vector<rt::Picture> pictures;
    if (!screen.picturesAtOpening)
        return pictures;
    const std::string prefix = screen.name + '_';
    for (const rt::PictureInfo& info : rt::pictureCatalogue()) {
        // A prefix test: for screen "title", "title_bg" matches, while "titles_bg" and a bare
        // "title" do not.
        if (info.name.compare(0, prefix.size(), prefix) == 0)
            pictures.push_back(&info);
    }
    return pictures;
}

} // namespace qthost
