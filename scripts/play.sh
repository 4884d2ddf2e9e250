#!/usr/bin/env bash
# Sets up, builds and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target realms
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: try 'build/release/app/realms shot Title --out title.png' or 'build/release/app/realms --help' for the headless commands."
  exit 0
fi
exec build/release/app/realms "$@"
