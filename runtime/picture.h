#pragma once
// A picture is one of the GIFs built into the program, known by its asset name. Controls hold a
// pointer into the catalogue; copying a picture from control to control copies that pointer, so a
// picture is decoded once by the host however often it is shown.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct PictureInfo {
    std::string name; // asset name; the file is assets/pictures/<name>.gif
    int widthPx = 0;
    int heightPx = 0;
};
using Picture = const PictureInfo*; // nullptr: no picture

// The catalogue of every built-in picture, generated at build time from the GIF headers.
const std::vector<PictureInfo>& pictureCatalogue();
// Looks a picture up by name; a name that is not built in is a programming error.
Picture picture(std::string_view name);

} // namespace rt
