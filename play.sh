#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# The game preset (CMakePresets.json): build-release, Release, no tests.
cmake --preset game > /dev/null
cmake --build --preset game
exec ./build-release/rinne-rescue "$@"
