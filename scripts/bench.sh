#!/usr/bin/env bash
# Builds the release tree and runs every benchmark program, then prints the screens' figures
# as one table (milliseconds, the minimum of three repetitions).
#   bash scripts/bench.sh [BENCHMARK ARGS]   every program, arguments passed to each
#   bash scripts/bench.sh --doc              the screens only, table written to docs/performance.md
# JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"${JOBS:-$(nproc)}"
screens_json=build/release/bench/screens.json
memory_json=build/release/bench/memory.json
if [ "${1:-}" = "--doc" ]; then
  build/release/bench/bench_screens --benchmark_out="$screens_json" --benchmark_out_format=json >/dev/null
  build/release/bench/bench_memory --benchmark_out="$memory_json" --benchmark_out_format=json >/dev/null
  {
    cat docs/performance.head.md
    echo
    echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')."
    echo
    python3 scripts/bench_table.py "$screens_json" "$memory_json"
  } > docs/performance.md
  cat docs/performance.md
  exit 0
fi
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  if [ "$(basename "$b")" = bench_screens ]; then
    "$b" --benchmark_out="$screens_json" --benchmark_out_format=json "$@"
  elif [ "$(basename "$b")" = bench_memory ]; then
    "$b" --benchmark_out="$memory_json" --benchmark_out_format=json "$@"
  else
    "$b" "$@"
  fi
done
echo
echo "Screens (ms; first frame, still frame, moving frame) and the game's memory:"
python3 scripts/bench_table.py "$screens_json" "$memory_json"
