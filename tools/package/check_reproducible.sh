#!/usr/bin/env bash
# Builds the Debian package of one commit twice, from scratch, and checks that the two .deb files are
# the same bytes. The two builds differ in all a build may leak: the folder (a git clone in one, an
# unpacked `git archive` of the commit in a folder of another name and depth in the other), the time
# they run at, the time zone and the umask. When the packages differ, prints each member that does:
# the archives inside the .deb, then the files and the file entries (mode, owner, time) in them.
#
#   tools/package/check_reproducible.sh [COMMIT]      (default HEAD; two full builds: slow)
#   tools/package/check_reproducible.sh --compare A.deb B.deb     (only the comparison)
#
# The builds and their packages are left in the folders it names when they differ, removed otherwise.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs as for any build.
set -euo pipefail

compare() { # A.deb B.deb
    if cmp --quiet "$1" "$2"; then
        echo "== identical: $(sha256sum "$1" | cut -d' ' -f1)  $(basename "$1")"
        return 0
    fi
    echo "== the packages differ: $1 $2"
    local unpacked
    unpacked=$(mktemp -d /tmp/rinne-deb-diff.XXXXXX)
    unpack "$1" "$unpacked/a"
    unpack "$2" "$unpacked/b"
    cd "$unpacked"
    echo "-- the .deb's members (mode, owner, size, time, name), < first > second:"
    diff a/members.list b/members.list || true
    for archive in a/*.tar.*; do
        archive=$(basename "$archive")
        cmp --quiet "a/$archive" "b/$archive" && continue
        name=${archive%%.tar.*}
        echo "-- $archive differs; its entries that differ (mode, owner, size, time, name):"
        diff "a/$name.list" "b/$name.list" || true
        echo "-- its files that differ:"
        diff --recursive --brief "a/$name" "b/$name" || true
    done
    echo "(unpacked in $unpacked)"
    return 1
}
unpack() { # DEB FOLDER: the ar members listed and extracted, each archive's entries listed and extracted
    mkdir -p "$2"
    (cd "$2" && ar x "$1" && ar tv "$1" > members.list)
    for archive in "$2"/*.tar.*; do
        name=$(basename "$archive")
        name=${name%%.tar.*}
        mkdir "$2/$name"
        tar -xf "$archive" -C "$2/$name"
        tar --numeric-owner --full-time -tvf "$archive" > "$2/$name.list"
    done
}

if [ "${1:-}" = "--compare" ]; then
    [ $# -eq 3 ] && [ -f "$2" ] && [ -f "$3" ] || { echo "usage: $0 --compare A.deb B.deb" >&2; exit 2; }
    compare "$(realpath "$2")" "$(realpath "$3")"
    exit
fi

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d /tmp/rinne-reproducible.XXXXXX)
first=$work/clone
second=$work/from-archive/rinne-rescue-source
echo "== $commit, in $work"

git clone --quiet --no-checkout "$repo" "$first"
git -C "$first" checkout --quiet --detach "$commit"
mkdir -p "$second"
git -C "$repo" archive "$commit" | tar -x -C "$second"

build() { # FOLDER UMASK TZ
    echo "== building in $1 (umask $2, TZ=$3)"
    (cd "$1" && umask "$2" && TZ=$3 cmake --workflow --preset package > "$1.log" 2>&1) ||
        { echo "build failed: see $1.log" >&2; exit 1; }
}
build "$first" 022 UTC
build "$second" 002 Asia/Tokyo

if compare "$first"/build-release/*.deb "$second"/build-release/*.deb; then
    rm -rf "$work"
else
    echo "(the builds are in $work)"
    exit 1
fi
