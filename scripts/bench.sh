#!/usr/bin/env bash
# Builds the release tree and runs every benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
for b in build/release/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
