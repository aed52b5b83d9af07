#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian 12 (Debian packages only), skipping what
# is already there. Used by play.sh and run-tests.sh.
set -euo pipefail

packages=(
    cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev
    # The game's Japanese Gothic faces: Ume P Gothic has the layouts' character widths, IPA P Gothic next.
    fonts-horai-umefont fonts-ipafont-gothic
    # The asset checks: the story's line widths and the picture generator's reproducibility.
    python3 python3-pil fonts-noto-cjk fonts-noto-color-emoji
    # The install check (desktop entry and metainfo validators) and the Debian package (dpkg-shlibdeps).
    desktop-file-utils appstream dpkg-dev file
    # The benchmarks (tools/bench): in-process figures, whole processes, and a display to paint on.
    libbenchmark-dev hyperfine xvfb
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
