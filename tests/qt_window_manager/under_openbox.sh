#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb) under openbox, the window manager of LXDE, which frames
# each window and places new ones itself unless told where: what a player's desktop does to the game's
# windows. Usage: under_openbox.sh PROGRAM [ARGS...]
set -euo pipefail

work=$(mktemp -d)
server=""
manager=""
finish() {
    [ -n "$manager" ] && kill "$manager" 2> /dev/null
    [ -n "$server" ] && kill "$server" 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it is listening.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "under_openbox.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(cat "$work/display")"

# openbox announces itself on the root window once it manages the screen.
openbox --sm-disable > "$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; then
    echo "under_openbox.sh: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
