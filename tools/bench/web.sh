#!/usr/bin/env bash
# The web page's figures beside the desktop's: transfer size, navigation to the title painted, the
# title left alone, and a story screen typing, in headless Chromium (tools/bench/web_bench.mjs), then the
# desktop's start-up and typing on the same machine for comparison (tools/bench/startup.sh and
# typing-cpu, from the release benchmark build, as all.sh runs them).
#   tools/bench/web.sh [release-build-dir]     (default: build-release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
tools/setup.sh > /dev/null
export NODE_PATH=/usr/share/nodejs
cmake --preset web > /dev/null
cmake --build --preset web > /dev/null
echo "== the web page (tools/bench/web_bench.mjs build-web/page)"
node tools/bench/web_bench.mjs "$PWD/build-web/page"

echo "== the desktop beside it"
source tools/bench/release_tree.sh
build_benchmarks "$build" > /dev/null
tools/bench/startup.sh "$build" | grep -i -E "first paint|result" | head -4
display=${RINNE_BENCH_DISPLAY:-:97}
trap stop_display EXIT
start_display "$display"
"$build/tools/bench/typing-cpu" 10 2>/dev/null | grep typing
