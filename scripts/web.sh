#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the libraries from Debian's sources
# once (cached in build/web-deps/), builds the game into build/web/ and serves that folder on
# 127.0.0.1. --build-only stops after the build.
#
#   bash scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/setup_web.sh
# This emcc runs its JavaScript tools with the machine's node, which must find Debian's modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
bash scripts/web/deps.sh

jobs="${WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/web-obj -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/WebToolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DREALMS_BUILD_TESTS=OFF -DREALMS_BUILD_BENCH=OFF -DREALMS_WARNINGS_AS_ERRORS=OFF "${launcher[@]}" >/dev/null
cmake --build build/web-obj --target realms_web -j"$jobs"
echo "web: build/web/ ($(du -sh build/web | cut -f1))"

[ "$serve" -eq 1 ] || exit 0
echo "Realms in a browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
