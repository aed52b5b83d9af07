#pragma once
// The picture library: the screen `sozai`, never shown. Its image slots hold the pictures the games
// swap in at run time (tiles, reel symbols, dice faces, banners) and a few of its labels, and the
// window itself, hold colours. A game takes a picture by copying a slot's picture into one of its own
// images, and a colour by reading a label's or the window's BackColor; either access loads the library
// hidden. Every screen that may touch it unloads it in its own Form_Unload, so that the library never
// keeps the program alive once the last visible window is closed. Loading it again brings every slot
// back to its design picture (the slot machine swaps `uwa` into `slotmark(4)` for a while).

#include "runtime/screen.h"

namespace rinne {

class PictureLibrary : public rt::Screen {
public:
    explicit PictureLibrary(rt::ScreenManager& manager);
};

} // namespace rinne
