#include "app/qt/process_settings.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qthost {

void prepareProcess()
{
#if defined(__GLIBC__)
    // Pictures are decoded and let go of as the screens change (a background is over a megabyte). By
    // default glibc raises its mmap threshold to the largest block freed so far, after which pictures come
    // from the heap and their pages stay with the process once let go; a fixed threshold keeps each
    // picture its own mapping, returned whole when the host drops it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // On X11, Qt hands a window's pixels to the server in shared memory, and before it paints again
    // anywhere it handed over since, it waits for the server to have read them: a round trip to the
    // server, with Qt's event thread woken for the reply. A typed letter repaints a strip that overlaps
    // the last letter's, so every letter waited. Without shared memory Qt keeps the window's pixels in
    // the server as well and sends only the changed ones (a letter's strip is a few kilobytes), and
    // nothing waits; a whole window, at a hand-over, then goes through the socket, which measured no
    // slower. Qt reads the variable only for whether it is set (QXcbBasicConnection's constructor, in
    // qtbase's src/plugins/platforms/xcb/qxcbconnection_basic.cpp: checked in Qt 5.12's source, and the
    // name is in Debian 12's Qt 6.4.2 libQt6XcbQpa), so a value the player set already turns it off and
    // is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace qthost
