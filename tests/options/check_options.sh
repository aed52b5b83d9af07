#!/usr/bin/env bash
# The command line as a player or a packager meets it: --help lists every option, --version prints the
# version, and every wrong use gets one clear line on stderr and exit status 2, before any window opens.
# Usage: check_options.sh <rinne-rescue> <version>
set -u
game=$1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS PATTERN ARGS...: the exit status, and a pattern the one line of stderr must match.
expect() {
    local status=$1 pattern=$2
    shift 2
    local err
    err=$(QT_QPA_PLATFORM=offscreen "$game" "$@" 2>&1 >/dev/null)
    local got=$?
    [ "$got" -eq "$status" ] || fail "rinne-rescue $* exited $got, not $status"
    if [ "$status" -eq 2 ]; then
        [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "rinne-rescue $* said more than one line: $err"
        [[ "$err" =~ $pattern ]] || fail "rinne-rescue $* said '$err', not /$pattern/"
    fi
}

help=$("$game" --help) || fail "--help exited $?"
for option in --lang --scale --seed --speed --record --replay --headless --version --help; do
    grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
[ "$("$game" --version)" = "rinne-rescue $2" ] || fail "--version printed '$("$game" --version)', not 'rinne-rescue $2'"

expect 2 "unknown option '--fast'" --fast
expect 2 "unknown option 'play'" play
for option in --lang --scale --seed --speed --record --replay; do
    expect 2 "$option needs a value" "$option"
done
for scale in 0 5 1.5 two; do
    expect 2 "--scale takes a whole number from 1 to 4, not '$scale'" --scale "$scale"
done
for lang in xx EN en_US ""; do
    expect 2 "--lang takes one of ja, en, not '$lang'" --lang "$lang"
done
expect 2 "a replay plays in the language it was recorded in" --replay /dev/null --lang en
# A recording made in a language this build lacks is refused before any window, naming the line.
recording=$(mktemp)
trap 'rm -f "$recording"' EXIT
printf 'rinne-recording 1\nseed 5\nspeed 1\nlanguage xx\n0 start maintitle\n' >"$recording"
expect 2 "line 4: the run was played in 'xx', which this build does not have" --replay "$recording" --headless
expect 2 "--speed takes a number from 1 to 100" --speed 0.5
expect 2 "--speed takes a number from 1 to 100" --speed fast
expect 2 "--seed takes a whole number" --seed -1
expect 2 "--headless goes with --replay" --headless
expect 2 "no windows to scale" --replay /dev/null --headless --scale 2
expect 0 "" --scale 2 --exit-after-first-paint
expect 0 "" --lang en --exit-after-first-paint

[ "$failures" -eq 0 ] || exit 1
echo "every option check passed"
