#!/bin/sh
# The game's memory at the three phone shapes: plays the menu's screens (bench/memory_play.txt)
# and then the campaign screen on the largest map for SECONDS of game time, headless on the
# software renderer as a window without one, and prints the peak resident set of each run.
#
#   bench/memory.sh [REALMS_BINARY] [SECONDS]
#
# Defaults: build/release/app/realms and 300 seconds. Budget: under 130 MB.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
realms=${1:-$here/build/release/app/realms}
seconds=${2:-300}
[ -x "$realms" ] || { echo "memory: no program at $realms (build the release preset)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait-scene GameMap\nseconds %s\n' "$seconds" > "$work/mission.txt"

peak() {  # peak RSS in MB of one headless run
    /usr/bin/time -f '%M' -o "$work/rss" "$realms" play --headless --seed 1 --data-dir "$work/data" "$@" >/dev/null 2>&1 ||
        { echo "memory: the run failed: $*" >&2; exit 1; }
    echo $(( $(cat "$work/rss") / 1024 ))
}

echo "| size | menu screens (MB) | campaign, largest map, ${seconds} s (MB) |"
echo "|---|---|---|"
for size in 540x960 1080x2340 1536x2048; do
    rm -rf "$work/data"
    menu=$(peak --size "$size" --scene MainMenu --script "$here/bench/memory_play.txt")
    mission=$(peak --size "$size" --scene GameMap --mission 25 --script "$work/mission.txt")
    echo "| $size | $menu | $mission |"
done
