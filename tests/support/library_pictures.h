#pragma once
// The picture a slot of the picture library holds by design, known without touching the library: a
// player only looks at the window, and looking must not load a screen (a game hands over to the next
// one with the library unloaded, and loads it again only when it needs it).

#include "runtime/controls.h"
#include "runtime/picture.h"

#include <string>
#include <string_view>

namespace testing_support {

inline rt::Picture libraryPicture(std::string_view slot, int index = rt::notAnArray)
{
    // Appended piece by piece: GCC 12 takes "literal" + string for an overlapping copy.
    std::string name = "sozai_";
    name += slot;
    if (index != rt::notAnArray) {
        name += '_';
        name += std::to_string(index);
    }
    return rt::picture(name);
}

} // namespace testing_support
