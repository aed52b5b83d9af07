#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test headless (Qt's offscreen platform; no display needed).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# The tests-sanitize preset (CMakePresets.json): build-tests, RelWithDebInfo, RINNE_SANITIZE=ON.
cmake --preset tests-sanitize > /dev/null
cmake --build --preset tests-sanitize
ctest --preset tests-sanitize -j "$(nproc)"
