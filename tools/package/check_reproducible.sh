#!/usr/bin/env bash
# Builds the Debian package of one commit twice, from scratch, and checks that the two .deb files are
# the same bytes. The two builds differ in all a build may leak: the folder (a git clone in one, an
# unpacked `git archive` of the commit in a folder of another name and depth in the other), the time
# they run at, the time zone and the umask. When the packages differ, prints each member that does:
# the archives inside the .deb, then the files and the file entries (mode, owner, time) in them.
#
#   tools/package/check_reproducible.sh [COMMIT]      (default HEAD; two full builds: slow)
#
# The builds and their packages are left in the folder it names when they differ, removed otherwise.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build's jobs as for any build.
set -euo pipefail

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

debs=("$first"/build-release/*.deb "$second"/build-release/*.deb)
if cmp --quiet "${debs[0]}" "${debs[1]}"; then
    echo "== identical: $(sha256sum "${debs[0]}" | cut -d' ' -f1)  $(basename "${debs[0]}")"
    rm -rf "$work"
    exit 0
fi

echo "== the packages differ:"
echo "   ${debs[0]}"
echo "   ${debs[1]}"
unpack() { # DEB FOLDER: its members, then each archive's entries listed and its files extracted
    mkdir -p "$2"
    (cd "$2" && ar x "${1}" && ar tv "$1" > members.list)
    for archive in "$2"/control.tar.* "$2"/data.tar.*; do
        name=$(basename "$archive" | cut -d. -f1)
        mkdir -p "$2/$name"
        tar -xf "$archive" -C "$2/$name"
        tar --numeric-owner -tvf "$archive" > "$2/$name.list"
    done
}
unpack "${debs[0]}" "$work/unpacked/first"
unpack "${debs[1]}" "$work/unpacked/second"
cd "$work/unpacked"
for member in first/*; do
    member=$(basename "$member")
    [ -f "first/$member" ] || continue
    cmp --quiet "first/$member" "second/$member" || echo "differs: $member"
done
diff --recursive --brief first/control second/control | sed 's/^/   /' || true
diff --recursive --brief first/data second/data | sed 's/^/   /' || true
exit 1
