#!/usr/bin/env bash
# Peak memory of a whole run in the real windows, beside the bare window's at its first paint, in one
# run, under Xvfb: the scripted run of tests/replay (title to the last picture, every game cleared)
# replayed at --speed 100, and bare-window, each three times under /usr/bin/time -v; the medians.
#   tools/bench/whole_run_memory.sh [build-dir]      (default: build-release; configured with the bench preset)
# RINNE_BENCH_DISPLAY picks the Xvfb display (default :97).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
source tools/bench/release_tree.sh
build_benchmarks "$build"

display=${RINNE_BENCH_DISPLAY:-:97}
work=$(mktemp -d)
trap 'stop_display; rm -rf "$work"' EXIT
start_display "$display"

"$build/tools/whole_run/write-whole-run" "$work/run.rec" > /dev/null
# The command's maximum resident set size in kB, added to the array named first; stops if it fails.
peak() {
    local -n into=$1
    shift
    if ! /usr/bin/time -v -o "$work/time.txt" "$@" > /dev/null 2>&1; then
        echo "whole_run_memory.sh: failed: $*" >&2
        exit 1
    fi
    into+=("$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time.txt")")
}
bare=() run=()
for round in 1 2 3; do
    peak bare "$build/tools/bench/bare-window"
    peak run "$build/rinne-rescue" --replay "$work/run.rec" --speed 100
done
python3 - "${bare[*]}" "${run[*]}" <<'PY'
import statistics, sys
bare = statistics.median(int(x) for x in sys.argv[1].split())
run = statistics.median(int(x) for x in sys.argv[2].split())
print(f"bare window at first paint: {bare/1024:.1f} MB; whole run in the windows: {run/1024:.1f} MB; "
      f"ratio {run/bare:.2f} (target 1.3)")
print(f"result rss_bare_kb={bare} rss_whole_run_kb={run}")
PY
