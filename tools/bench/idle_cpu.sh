#!/usr/bin/env bash
# CPU time the game uses while no timer is due: the title screen left alone for ten seconds, under Xvfb.
#   tools/bench/idle_cpu.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
display=:96
Xvfb "$display" -screen 0 1024x768x24 > /dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display "$build/rinne-rescue" &
game=$!
trap 'kill $game $xvfb 2>/dev/null' EXIT
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
echo "CPU used while idle on the title screen for 10 s: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms"
