#!/usr/bin/env bash
# Installs what building, playing and testing need on Debian 12 (Debian packages only), skipping what
# is already there. Used by play.sh and run-tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev
    # The compiler cache the builds go through where it is found (CMakeLists.txt): a build again from a
    # fresh clone compiles only what changed.
    ccache
    # The game's Japanese Gothic faces: Ume P Gothic has the layouts' character widths, IPA P Gothic next.
    fonts-horai-umefont fonts-ipafont-gothic
    # The asset checks: the story's line widths and the picture generator's reproducibility, and
    # librsvg's renderer to see the SVG icon as a GTK desktop shows it; optipng packs the page's icons.
    python3 python3-pil fonts-noto-cjk fonts-noto-color-emoji librsvg2-bin optipng
    # The translations' checks: msgfmt validates every catalogue, and translate-toolkit's pofilter runs
    # the checks a localisation project runs over a translation.
    gettext translate-toolkit
    # The layout check of the C++ (.clang-format).
    clang-format
    # The install check (desktop entry and metainfo validators), the Debian package (dpkg-shlibdeps)
    # and Debian's own check of a package (lintian); a fresh Debian 12 to try the package in (debootstrap).
    desktop-file-utils appstream dpkg-dev file lintian debootstrap
    # The window placement test: a real X server under a window manager that frames windows.
    openbox x11-utils
    # The accessibility test: the names a screen reader hears, read over AT-SPI on a session bus.
    at-spi2-core python3-pyatspi dbus
    # The benchmarks (tools/bench): in-process figures, whole processes, and a display to paint on.
    libbenchmark-dev hyperfine xvfb
    # The web page: the compiler and Binaryen's wasm-dis (the program's calls read for its Asyncify list),
    # the font cutter (WOFF2 needs brotli), the bundler of its modules, the browser its build draws its
    # posters in and its tests play in, and the pictures made lossless WebP.
    emscripten binaryen python3-fonttools python3-brotli esbuild chromium webp
)
# Node.js drives the browser tests: the machine's own where it has one (Debian's is older than the
# driver needs), Debian's otherwise.
if ! command -v npm > /dev/null; then
    packages+=(nodejs npm)
fi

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

# The browser tests' driver, at the version package-lock.json pins (playwright-core drives Debian's
# Chromium; it downloads no browser of its own).
if [ ! -d tests/web/node_modules/playwright-core ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
