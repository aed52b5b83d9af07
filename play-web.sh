#!/usr/bin/env bash
# Installs what is missing, builds the web page (build-web/page, one static folder) and serves it on
# this machine; open the address it prints in any browser. Options: --port N (default 8080).
set -euo pipefail
cd "$(dirname "$0")"
port=8080
if [ "${1:-}" = "--port" ] && [ -n "${2:-}" ]; then
    port=$2
fi
tools/setup.sh
# The web preset (CMakePresets.json): build-web, Emscripten, Release. Emscripten's linker runs its own
# JavaScript tools under this machine's node, which finds their modules only here.
export NODE_PATH=/usr/share/nodejs
cmake --preset web > /dev/null
cmake --build --preset web
echo "The game is at http://127.0.0.1:$port/ (add ?seed=N&speed=F as --seed and --speed); Ctrl-C stops it."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
