#!/usr/bin/env bash
# Tries the Debian package as a player on a fresh Debian 12 would meet it: a minimal bookworm system in
# a chroot, the package installed with apt (which brings its dependencies), and a new user who starts
# the game offscreen, on an X server, and from its desktop entry; then Debian 12's lintian checks the
# package at its default level, as a distribution's maintainer would first. Needs root and debootstrap.
#
#   tools/package/try_in_chroot.sh build-release/rinne-rescue_0.1_amd64.deb [CHROOT_DIR]
#
# CHROOT_DIR (default /tmp/chroot) is made with debootstrap unless it already holds a system. Leaves a
# screenshot of the desktop-entry start in CHROOT_DIR/tmp/desktop-entry.xwd.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb [CHROOT_DIR]" >&2
    exit 2
fi
deb=$(realpath "$1")
root=${2:-/tmp/chroot}
# The package's one desktop entry, named after the game's application id.
entry=$(dpkg-deb --contents "$deb" | grep -o '/usr/share/applications/[^ ]*\.desktop$')

if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
if ! mountpoint -q "$root/proc"; then
    mount -t proc proc "$root/proc"
    trap 'umount "$root/proc"' EXIT
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
as_player() { chroot "$root" su - player -c "$1"; }

echo "== apt install $(basename "$deb")"
in_root apt-get update -qq
# --reinstall: a rebuilt package of the same version still replaces the one tried before.
in_root apt-get install -y -qq --reinstall "/tmp/$(basename "$deb")"
echo "== the harness (not needed by the game): an X server, a desktop-entry launcher, window listing"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils x11-apps libglib2.0-bin
in_root id player > /dev/null 2>&1 || in_root useradd -m -s /bin/bash player

echo "== offscreen start"
as_player 'QT_QPA_PLATFORM=offscreen rinne-rescue --exit-after-first-paint'
echo "== X11 start"
as_player 'xvfb-run -a rinne-rescue --exit-after-first-paint'
echo "== desktop entry: gio launch, then the title window must be on the screen"
cat > "$root/tmp/launch_from_entry.sh" <<SCRIPT
#!/bin/sh
gio launch $entry &
for i in 1 2 3 4 5 6 7 8 9 10; do
    sleep 1
    window=\$(LANG=C.UTF-8 xwininfo -root -tree | grep '"メインタイトル"' || true)
    [ -n "\$window" ] && break
done
echo "\${window:-no title window}"
xwd -root -silent > /tmp/desktop-entry.xwd
[ -n "\$window" ]
SCRIPT
chmod +x "$root/tmp/launch_from_entry.sh"
# The game goes with the X server when xvfb-run ends.
as_player 'xvfb-run -a -s "-screen 0 1024x768x24" /tmp/launch_from_entry.sh'
echo "== all three starts worked"
# After the starts, so the game was tried on a system without lintian's many Perl packages. Its tags
# are reported, not fatal: what it finds is for the package's maintainers to weigh.
echo "== lintian $(basename "$deb")"
in_root apt-get install -y -qq --no-install-recommends lintian
lint_status=0
as_player "lintian /tmp/$(basename "$deb")" || lint_status=$?
echo "== lintian exit status $lint_status (0: no errors or warnings)"
