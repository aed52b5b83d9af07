#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop needs from it: the program, the
# desktop entry and metainfo (both validated), and the icon in every size.
#
#   tools/package/check_install.sh BUILD_DIR APP_ID ICON_SIZE...
#
# The application id and the icon sizes are the build's (APP_ID and ICON_SIZES in CMakeLists.txt; ctest's
# install.tree passes them).
set -euo pipefail

if [ $# -lt 3 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR APP_ID ICON_SIZE... (a configured and built CMake build folder)" >&2
    exit 2
fi
build=$1
id=$2
shift 2
sizes=("$@")
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr > /dev/null
status=0
icons=(share/icons/hicolor/scalable/apps/$id.svg)
for size in "${sizes[@]}"; do
    icons+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for file in games/rinne-rescue share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            "${icons[@]}" share/man/man6/rinne-rescue.6.gz share/doc/rinne-rescue/changelog.gz \
            share/doc/rinne-rescue/copyright; do
    if [ ! -f "$dest/usr/$file" ]; then
        echo "not installed: /usr/$file" >&2
        status=1
    fi
done
# A desktop picks an icon by its folder's size; a picture of another size there shows blurred or cut.
for size in "${sizes[@]}"; do
    png="$dest/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ -f "$png" ] && ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
        echo "$png is not a $size x $size PNG: $(file -b "$png")" >&2
        status=1
    fi
done
[ -x "$dest/usr/games/rinne-rescue" ] || { echo "/usr/games/rinne-rescue is not executable" >&2; status=1; }
desktop-file-validate "$dest/usr/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml" || status=1
exit $status
