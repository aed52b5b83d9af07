#pragma once
// The picture library: the screen `sozai`, never shown. Its image slots hold the pictures the games
// swap in at run time (tiles, reel symbols, dice faces, banners) and a few of its labels, and the
// window itself, hold colours. A game takes a picture by copying a slot's picture into one of its own
// images, and a colour by reading a label's or the window's BackColor; either access loads the library
// hidden. Every screen that may touch it unloads it in its own formUnload, so that the library never
// keeps the program alive once the last visible window is closed (LibraryScreen does that for the
// games). Loading it again brings every slot back to its design picture (the slot machine swaps `uwa`
// into `slotmark(4)` for a while).

#include "runtime/screen.h"

namespace rinne {

class PictureLibrary : public rt::Screen {
public:
    explicit PictureLibrary(rt::ScreenManager& manager);

    // The slots, bound once.
    const rt::ControlArray<rt::Image> puznum = images("puznum", 9);
    const rt::ControlArray<rt::Image> hanmark = images("hanmark", 2);   // (0) lose..., (1) Win !!
    const rt::ControlArray<rt::Image> slotmark = images("slotmark", 7); // symbol v in slot v - 1
    rt::Image& uwa = image("uwa");
    rt::Image& closedBox = image("Image1");                             // the key search's
    const rt::ControlArray<rt::Image> keypanel = images("keypanel", 3); // (0) empty, (1) key, (2) bomb
    const rt::ControlArray<rt::Image> parpane = images("parpane", 11);
    const rt::ControlArray<rt::Image> dicemark = images("dicemark", 21);  // die d, face f: 7 * d + f
    const rt::ControlArray<rt::Image> tekiimage = images("tekiimage", 2); // (0) cat, (1) bomb
    rt::Image& rinneimg = image("rinneimg");
    rt::Image& noimg = image("noimg"); // no picture: copying it clears an image
    const rt::ControlArray<rt::Image> purapane = images("purapane", 9);
    rt::Image& redimg = image("redimg");
    const rt::ControlArray<rt::Image> typera = images("typera", 12);
    const rt::ControlArray<rt::Image> minimark = images("minimark", 3);
    // Colour stores: only their BackColor is read. The window's own BackColor is the default colour a
    // screen takes back after a tint.
    const rt::ControlArray<rt::Label> hailabel = labels("hailabel", 3);
    rt::Label& kokakulabel = label("kokakulabel");
    rt::Label& lostBoardRed = label("Label1"); // the sugoroku's red pause after a lost board
};

} // namespace rinne
