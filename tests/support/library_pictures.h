#pragma once
// The picture a slot of the picture library holds by design, known without touching the library: a
// player only looks at the window, and looking must not load a screen (a game hands over to the next
// one with the library unloaded, and loads it again only when it needs it). Every test that asks which
// library picture a control shows asks here, rather than reading the loaded library or a picture's name.

#include "runtime/controls.h"
#include "runtime/picture.h"

#include <optional>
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

// Which picture of the slot array `slot`(0 .. count - 1) `shown` is, if any.
inline std::optional<int> libraryIndexOf(rt::Picture shown, std::string_view slot, int count)
{
    for (int k = 0; k < count; ++k) {
        if (shown == libraryPicture(slot, k))
            return k;
    }
    return std::nullopt;
}

} // namespace testing_support
