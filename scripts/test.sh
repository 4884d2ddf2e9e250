#!/usr/bin/env bash
# Sets up, builds and runs every test (Debug with sanitizers), then builds the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs"
# The release tree (the game and the benchmarks, no tests) is built so that it never rots.
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
# The package as a player would get it: packed from the release tree, unpacked and played.
bash tests/package/deb_test.sh build/release
# The browser build (its libraries are built once and kept in build/web-deps/) and the game
# played in headless Chromium as a phone.
bash scripts/web.sh --build-only
/usr/bin/python3 tests/web/browser_test.py --desktop build/release/app/realms
