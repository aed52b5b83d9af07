#!/usr/bin/env bash
# Start-up time and peak memory of the game against a bare Qt 6 window, in one run, under Xvfb.
# Needs hyperfine and xvfb (apt-get install hyperfine xvfb). Prints the figures and their ratios.
#   tools/bench/startup.sh [build-dir]      (default: build-release; configured with the bench preset)
# RINNE_BENCH_DISPLAY picks the Xvfb display (default :97).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
source tools/bench/release_tree.sh
build_benchmarks "$build"

display=${RINNE_BENCH_DISPLAY:-:97}
trap stop_display EXIT
start_display "$display"

# Japanese, whatever the machine's locale: the figures are the original game's.
game="$build/rinne-rescue --lang ja --exit-after-first-paint"
bare="$build/tools/bench/bare-window"
hyperfine --warmup 5 --runs 40 --export-json /tmp/rinne-startup.json "$bare" "$game"

peak() { /usr/bin/time -f %M $1 2>&1 >/dev/null | tail -n 1; }
bare_kb=$(peak "$bare")
game_kb=$(peak "$game")
python3 - "$bare_kb" "$game_kb" <<'PY'
import json, sys
runs = {r["command"].split()[0].split("/")[-1]: r for r in json.load(open("/tmp/rinne-startup.json"))["results"]}
bare, game = runs["bare-window"]["mean"], runs["rinne-rescue"]["mean"]
bare_kb, game_kb = int(sys.argv[1]), int(sys.argv[2])
print(f"start-up to first paint: bare {bare*1000:.1f} ms, game {game*1000:.1f} ms, ratio {game/bare:.2f} (target 1.3)")
print(f"peak memory (max RSS):   bare {bare_kb/1024:.1f} MB, game {game_kb/1024:.1f} MB, ratio {game_kb/bare_kb:.2f} (target 1.5)")
print(f"result startup_bare_ms={bare*1000:.2f} startup_game_ms={game*1000:.2f} rss_bare_kb={bare_kb} rss_game_kb={game_kb}")
PY
