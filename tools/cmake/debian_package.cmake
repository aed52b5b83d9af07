# `cpack -G DEB` in a Release build folder: a Debian package of what `cmake --install` puts in place
# (`cmake --workflow --preset package` configures, builds and packs in one go). The library
# dependencies come from dpkg-shlibdeps; what the program loads at run time without linking it is
# named here.

# Whoever builds a package for others names themselves; the default names the project and an address
# that is plainly no mailbox (.invalid is reserved for that).
set(RINNE_PACKAGE_MAINTAINER "Rinne Rescue maintainers <maintainers@rinne-rescue.invalid>" CACHE STRING
    "The package's maintainer as \"Name <address>\": the package, its changelog and the metainfo name them")
if(NOT RINNE_PACKAGE_MAINTAINER MATCHES "^([^<>]*[^<> ]) <([^<> ]+@[^<> ]+)>$")
    message(FATAL_ERROR "RINNE_PACKAGE_MAINTAINER must read \"Name <address>\": \"${RINNE_PACKAGE_MAINTAINER}\"")
endif()
set(RINNE_PACKAGE_MAINTAINER_NAME "${CMAKE_MATCH_1}")
set(RINNE_PACKAGE_MAINTAINER_ADDRESS "${CMAKE_MATCH_2}")

set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/package)
configure_file(app/desktop/rinne-rescue.metainfo.xml.in ${PACKAGE_FILES}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${PACKAGE_FILES}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The changelog, compressed as Debian installs them (-n: no name or time stamp), where Debian looks
# for a native package's.
configure_file(tools/package/changelog.in ${PACKAGE_FILES}/changelog @ONLY)
add_custom_command(OUTPUT ${PACKAGE_FILES}/changelog.gz
                   COMMAND sh -c "gzip -9n -c '${PACKAGE_FILES}/changelog' > '${PACKAGE_FILES}/changelog.gz'"
                   DEPENDS ${PACKAGE_FILES}/changelog VERBATIM)
add_custom_target(package-changelog ALL DEPENDS ${PACKAGE_FILES}/changelog.gz)
install(FILES ${PACKAGE_FILES}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rinne-rescue)

# The copyright file in Debian's machine-readable format: the project's own files under the MIT
# licence of LICENSE, and the cut of Ume P Gothic built into the program under the font's licence,
# both taken from where they are written rather than copied here.
function(rinne_copyright_field text out)
    # A field's continuation lines start with a space, and an empty line is written as " .".
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
file(READ LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" permission)
string(SUBSTRING "${licence}" ${permission} -1 licence)
rinne_copyright_field("${licence}" EXPAT_TEXT)
set(UME_FONT_COPYRIGHT_FILE /usr/share/doc/fonts-horai-umefont/copyright)
file(READ ${UME_FONT_COPYRIGHT_FILE} ume_copyright)
# The stanza of the font files for their holders; the stand-alone licence paragraph for its text.
string(REGEX MATCH "\nFiles: ume-[^\n]*\n(Copyright: [^\n]*\n( [^\n]*\n)*)" found "${ume_copyright}")
set(UME_FONT_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX MATCH "\n(License: UmeFont\n( [^\n]*\n)+)" found "${ume_copyright}")
set(UME_FONT_LICENSE "${CMAKE_MATCH_1}")
if(NOT UME_FONT_COPYRIGHT OR NOT UME_FONT_LICENSE)
    message(FATAL_ERROR "No font holders or licence text found in ${UME_FONT_COPYRIGHT_FILE}")
endif()
string(REGEX REPLACE "\n$" "" UME_FONT_COPYRIGHT "${UME_FONT_COPYRIGHT}")
string(REGEX REPLACE "\n$" "" UME_FONT_LICENSE "${UME_FONT_LICENSE}")
configure_file(tools/package/copyright.in ${PACKAGE_FILES}/copyright @ONLY)
install(FILES ${PACKAGE_FILES}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rinne-rescue)

set(CPACK_PACKAGE_NAME rinne-rescue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RINNE_PACKAGE_MAINTAINER}")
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
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The Gothic faces: the fixed layouts were measured with these character widths, and any other face
# cuts lines off or shows boxes. The X11 window-system plugin comes with libqt6gui6; a Wayland session
# without qt6-wayland still works, through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-horai-umefont | fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# The same bytes from every build: cpack packs with the build's SOURCE_DATE_EPOCH, every file it
# installs carries that time (pack_files.cmake), whatever time the build made it at, and the archive's
# members no umask (pack_done.cmake).
set(CPACK_RINNE_SOURCE_DATE_EPOCH ${RINNE_SOURCE_DATE_EPOCH})
set(CPACK_RINNE_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/tools/cmake/pack_time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/tools/cmake/pack_files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/tools/cmake/pack_done.cmake)
set(CPACK_RINNE_SOURCE_DIR ${CMAKE_SOURCE_DIR})
include(CPack)
