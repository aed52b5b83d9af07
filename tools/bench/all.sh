#!/usr/bin/env bash
# Every benchmark figure beside its reference and its target, in one run (about seven minutes), under
# Xvfb, on a Release build. Ends with the table docs/performance.md shows.
#   tools/bench/all.sh [release-build-dir]     (default: build-release)
# Configures the directory with the bench preset; refuses one configured for testing (exit status 2).
# RINNE_BENCH_DISPLAY picks the Xvfb display (default :97). Needs what tools/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-release}
display=${RINNE_BENCH_DISPLAY:-:97}
export RINNE_BENCH_DISPLAY=$display
source tools/bench/release_tree.sh
build_benchmarks "$build"
bin="$build/tools/bench"
results=$(mktemp -d)

echo "== start-up and peak memory against a bare window (tools/bench/startup.sh)"
tools/bench/startup.sh "$build" | tee "$results/startup.txt"
echo "== CPU on the title screen left alone (tools/bench/idle_cpu.sh)"
tools/bench/idle_cpu.sh "$build" | tee "$results/idle_cpu.txt"
echo "== peak memory of a whole run in the windows against a bare window (tools/bench/whole_run_memory.sh)"
tools/bench/whole_run_memory.sh "$build" | tee "$results/whole_run_memory.txt"

trap 'stop_display; rm -rf "$results"' EXIT
start_display "$display" 1280x1024

# Three processes: a first visit is one sample per screen, and one stall of a shared machine would
# otherwise decide the figure.
echo "== hand-over latency ($bin/handover-latency 5, three times; the medians)"
for round in 1 2 3; do
    "$bin/handover-latency" 5 2>/dev/null | tee -a "$results/handover.txt"
done
echo "== CPU while a story screen types, beside a bare window typing as fast ($bin/typing-cpu 15 and $bin/bare-typing 15 <letters/s>, side by side)"
# Side by side, so that both see the same machine: on a shared one, runs taken one after the other
# scatter by a third, the ratio of two taken together by a few per cent.
rate=$("$bin/typing-cpu" 5 2>/dev/null | sed -n 's/^result .*letters_per_s=\([0-9.]*\).*/\1/p')
for round in 1 2 3 4 5; do
    "$bin/bare-typing" 15 "$rate" 2>/dev/null >> "$results/typing_bare.txt" &
    bare=$!
    "$bin/typing-cpu" 15 2>/dev/null >> "$results/typing_game.txt"
    wait $bare
done
grep -h typing: "$results/typing_game.txt" "$results/typing_bare.txt"
echo "== wake-ups on every screen that waits for a click ($bin/idle-wakeups 3)"
"$bin/idle-wakeups" 3 2>/dev/null | tee "$results/idle.txt"
echo "== the rules and a simulated run ($bin/sim-bench)"
"$bin/sim-bench" --benchmark_out="$results/sim.json" --benchmark_out_format=json 2>/dev/null

python3 - "$results" <<'PY'
import json, re, statistics, sys
from pathlib import Path

d = Path(sys.argv[1])
def results(name):
    values = []
    for line in (d / name).read_text().splitlines():
        if line.startswith("result "):
            values.append(dict(kv.split("=", 1) for kv in line.split()[1:]))
    return values

startup = results("startup.txt")[-1]
handovers = results("handover.txt")
idle = results("idle.txt")[-1]
idle_title = results("idle_cpu.txt")[-1]
whole_run = results("whole_run_memory.txt")[-1]
game_typing = [float(r["cpu_ms_per_s"]) for r in results("typing_game.txt")]
bare_typing = [float(r["cpu_ms_per_s"]) for r in results("typing_bare.txt")]
game_letters = [float(r["letters_per_s"]) for r in results("typing_game.txt")]
bare_letters = [float(r["letters_per_s"]) for r in results("typing_bare.txt")]
letters = statistics.median(game_letters)
sim = {b["name"]: b for b in json.loads((d / "sim.json").read_text())["benchmarks"]}
run = sim["wholeRun"]
seeds = int(run["seeds"])

def ms(x): return f"{float(x):.1f} ms"
rows = []
def row(figure, game, reference, ratio, target, met):
    rows.append((figure, game, reference, ratio, target, "yes" if met else "NO"))

bare_ms, game_ms = float(startup["startup_bare_ms"]), float(startup["startup_game_ms"])
row("start-up to first paint", ms(game_ms), f"bare window {ms(bare_ms)}", f"{game_ms / bare_ms:.2f}", "≤ 1.3 × bare", game_ms / bare_ms <= 1.3)
bare_kb, game_kb = int(startup["rss_bare_kb"]), int(startup["rss_game_kb"])
row("peak memory (max RSS)", f"{game_kb / 1024:.1f} MB", f"bare window {bare_kb / 1024:.1f} MB", f"{game_kb / bare_kb:.2f}", "≤ 1.5 × bare", game_kb / bare_kb <= 1.5)
run_kb, run_bare_kb = int(whole_run["rss_whole_run_kb"]), int(whole_run["rss_bare_kb"])
row("peak memory of a whole run in the windows (replay at --speed 100)", f"{run_kb / 1024:.1f} MB", f"bare window at first paint {run_bare_kb / 1024:.1f} MB", f"{run_kb / run_bare_kb:.2f}", "≤ 1.3 × bare", run_kb / run_bare_kb <= 1.3)
worst = statistics.median(float(h["handover_worst_ms"]) for h in handovers)
row("hand-over, click to next window painted, worst screen (median of 3 runs)", ms(worst), "one frame 16.7 ms", f"{worst / 16.7:.2f}", "≤ 16.7 ms", worst <= 16.7)
cold = statistics.median(float(h["handover_cold_worst_ms"]) for h in handovers)
row("  the same, first visits only (pictures decoded ahead; median of 3 runs)", ms(cold), "one frame 16.7 ms", f"{cold / 16.7:.2f}", "≤ 16.7 ms", cold <= 16.7)
# Each round runs the game and the bare window side by side: the median of the rounds' ratios of CPU per
# letter (the bare window's pause is stretched to the game's rate, but lands a few letters a second off).
g, b = statistics.median(game_typing), statistics.median(bare_typing)
typing_ratio = statistics.median((x / xl) / (y / yl) for x, xl, y, yl in zip(game_typing, game_letters, bare_typing, bare_letters))
row(f"CPU while a story screen types ({letters:.0f} letters/s), per letter", f"{g:.1f} ms/s", f"bare window {b:.1f} ms/s ({statistics.median(bare_letters):.0f} letters/s)", f"{typing_ratio:.2f}", "≤ 1.0 × bare (aim 0.5)", typing_ratio <= 1.0)
wakes = int(idle["idle_untimed_worst_wakes"])
row(f"wake-ups on a screen waiting for a click, worst, in {idle['seconds']} s", str(wakes), "0", "", "0", wakes == 0)
extra = idle["timed_games_with_more_than_the_clock"]
row("timed games waiting: timers besides the clock", extra, "none", "", "none", extra == "none")
row("CPU on the title left alone for 10 s (whole process)", f"{idle_title['idle_title_cpu_ms_in_10s']} ms", "0 ms", "", "0 ms", int(idle_title["idle_title_cpu_ms_in_10s"]) == 0)
run_ms = run["real_time"]
row(f"whole simulated run, title to last picture (mean of {seeds} rescue runs)", f"{run_ms:.1f} ms wall ({run['cpu_time']:.1f} ms CPU)", "50 ms", f"{run_ms / 50:.2f}", "≤ 50 ms", run_ms <= 50)
for name, label in (("slotDrawSpin", "slot-machine START draws"), ("sugorokuThrow", "sugoroku throws")):
    rate = sim[name]["items_per_second"]
    row(f"{label} per second", f"{rate / 1e6:.1f} M/s", "10^6 / s", f"{rate / 1e6:.1f}", "≥ 10^6 / s", rate >= 1e6)

print()
print("| figure | measured | reference | ratio | target | met |")
print("|---|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
PY
