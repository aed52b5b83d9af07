#!/usr/bin/env bash
# CPU time the game uses while no timer is due: the title screen left alone for ten seconds, under Xvfb.
#   tools/bench/idle_cpu.sh [build-dir]      (RINNE_BENCH_DISPLAY picks the Xvfb display, default :96)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
source tools/bench/release_tree.sh
refuse_unless_release_tree "$build"
display=${RINNE_BENCH_DISPLAY:-:96}
game=
trap 'kill $game 2>/dev/null; stop_display' EXIT
start_display "$display"
# Japanese, whatever the machine's locale: the figures are the original game's.
"$build/rinne-rescue" --lang ja &
game=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
idle_ms=$(( (after - before) * 1000 / $(getconf CLK_TCK) ))
echo "CPU used while idle on the title screen for 10 s: $idle_ms ms"
echo "result idle_title_cpu_ms_in_10s=$idle_ms"
