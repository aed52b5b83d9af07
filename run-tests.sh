#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the web page, and runs every test headless (Qt's offscreen platform, headless Chromium; no display).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# The tests-sanitize preset (CMakePresets.json): build-tests, RelWithDebInfo, RINNE_SANITIZE=ON.
cmake --preset tests-sanitize > /dev/null
cmake --build --preset tests-sanitize
# The web page the browser tests open (the web preset: build-web/page, Emscripten).
NODE_PATH=/usr/share/nodejs cmake --preset web > /dev/null
NODE_PATH=/usr/share/nodejs cmake --build --preset web
ctest --preset tests-sanitize -j "$(nproc)"
