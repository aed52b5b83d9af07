#pragma once
// A screen that takes pictures or colours from the picture library. The library counts as a loaded
// screen although it is never shown, so a screen that touched it and left it loaded would keep the
// program alive after the player closed the last window. Such a screen therefore derives from this
// class, which unloads the library with it; formUnload is final here so that no screen can forget.

#include "flow/picture_library.h"
#include "runtime/screen.h"

namespace rinne {

class LibraryScreen : public rt::Screen {
public:
    void formUnload() final { unloadOther("sozai"); }

protected:
    using Screen::Screen;
    // The library, loaded hidden on first use.
    PictureLibrary& sozai() { return other<PictureLibrary>("sozai"); }
};

} // namespace rinne
