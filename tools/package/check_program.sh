#!/usr/bin/env bash
# Checks a built program for what the package promises of it: the hardening Debian builds its own
# packages with, and no trace of the folders it was built in (which would make two builds of the same
# source differ).
#
#   tools/package/check_program.sh PROGRAM SOURCE_DIR BUILD_DIR
set -euo pipefail

if [ $# -ne 3 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PROGRAM SOURCE_DIR BUILD_DIR" >&2
    exit 2
fi
program=$1
status=0
fail() { echo "$program: $1" >&2; status=1; }

headers=$(readelf --file-header --program-headers --dynamic --wide "$program")
grep -q "Type: *DYN" <<< "$headers" || fail "not position-independent (PIE)"
grep -q "GNU_RELRO" <<< "$headers" || fail "no read-only relocations (relro)"
grep -Eq "\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags:.* NOW" <<< "$headers" || fail "symbols not bound at start (bind-now)"
symbols=$(nm --dynamic --undefined-only "$program")
grep -q " __stack_chk_fail@" <<< "$symbols" || fail "no stack protector"
grep -Eq " __[a-z]+_chk@" <<< "$symbols" || fail "no fortified functions (_FORTIFY_SOURCE)"
# Longest first: the build folder is often inside the source.
for folder in "$(realpath "$3")" "$(realpath "$2")"; do
    if grep -qF "$folder" "$program"; then
        fail "names the folder it was built from: $folder"
    fi
done
exit $status
