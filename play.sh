#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRINNE_TESTS=OFF > /dev/null
cmake --build build-release --target rinne-rescue
exec ./build-release/rinne-rescue "$@"
