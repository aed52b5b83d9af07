# Sourced by the benchmark scripts. A figure taken on a tree built for testing measures the sanitizers
# or the missing optimisation, not the game, so such a tree is refused rather than reconfigured: the
# cache would keep RINNE_SANITIZE whatever the benchmark preset says.

# Exits with 2 if the tree in $1 is configured for anything but a plain Release build.
refuse_unless_release_tree() {
    local cache="$1/CMakeCache.txt"
    [ -f "$cache" ] || return 0
    local type sanitize
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
    sanitize=$(sed -n 's/^RINNE_SANITIZE:[A-Z]*=//p' "$cache")
    if [[ ${sanitize^^} =~ ^(ON|TRUE|YES|Y|1)$ ]] || [ "$type" != Release ]; then
        echo "$(basename "$0"): $1 is not a plain Release tree (CMAKE_BUILD_TYPE=${type:-none}, RINNE_SANITIZE=${sanitize:-OFF}); benchmarks measure only one, such as build-release" >&2
        exit 2
    fi
}

# Runs a command with its output held back, and shown in full if it fails.
quiet_unless_failing() {
    local log status=0
    log=$(mktemp)
    "$@" > "$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        echo "$(basename "$0"): failed ($status): $*" >&2
    fi
    rm -f "$log"
    return "$status"
}

# Configures the tree in $1 with the bench preset and builds every benchmark.
build_benchmarks() {
    refuse_unless_release_tree "$1"
    quiet_unless_failing cmake --preset bench -B "$1"
    quiet_unless_failing cmake --build "$1" --target bench
}

# Starts Xvfb on display $1 (screen $2, default 1024x768) and points DISPLAY at it; exits with 2 if it
# does not start (the display in use?). stop_display takes it away again: call it from the EXIT trap, so
# that the display is free for the next benchmark.
start_display() {
    Xvfb "$1" -screen 0 "${2:-1024x768}x24" > /dev/null 2>&1 &
    xvfb=$!
    sleep 1
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "$(basename "$0"): Xvfb did not start on $1 (in use? set RINNE_BENCH_DISPLAY)" >&2
        exit 2
    fi
    export DISPLAY=$1
}

stop_display() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
}
