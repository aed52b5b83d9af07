#pragma once
// Settings of the process that must be made before QApplication exists: how memory is returned, how
// windows reach the X server. makeApplication (qt_program.h) makes them for the game; a benchmark's bare
// Qt window makes them too, so that the two compare like with like.

namespace qthost {

void prepareProcess();

} // namespace qthost
