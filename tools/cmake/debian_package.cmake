# `cpack -G DEB` in a Release build folder: a Debian package of what `cmake --install` puts in place.
# The library dependencies come from dpkg-shlibdeps; what the program loads at run time without
# linking it is named here.
set(CPACK_PACKAGE_NAME rinne-rescue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rinne Rescue maintainers <rinnerescue@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rescue story in Japanese with seven mini-games under a thirty-minute clock")
# Debian wants the long description in lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Rinne's partner has been abducted and is held at the end of a building full\n"
    "of game machines. She has thirty minutes of game time to clear its rooms, win\n"
    "the four keys that open the last door, and beat the boss. The story is told in\n"
    "Japanese on paged message screens between seven mouse-driven mini-games: a\n"
    "sliding puzzle, a slot machine, a key search, a sugoroku, a cat guessing game,\n"
    "an addition bridge and a boss battle.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Gothic faces: the fixed layouts were measured with these character widths, and any other face
# cuts lines off or shows boxes. The X11 window-system plugin comes with libqt6gui6; a Wayland session
# without qt6-wayland still works, through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-horai-umefont | fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
