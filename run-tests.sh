#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test headless (Qt's offscreen platform; no display needed).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINNE_SANITIZE=ON > /dev/null
cmake --build build-tests
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
