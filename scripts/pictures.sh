#!/usr/bin/env bash
# Remakes the pictures of the player's guide in README.md (docs/pictures/) with the look
# scripts of tests/app/scripts, at 540x960, each on a fresh data folder, from the release build,
# in English whatever the machine's language.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j4 --target realms
realms="$PWD/build/release/app/realms"
scripts="$PWD/tests/app/scripts"
out="$PWD/docs/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME SCRIPT [OPTIONS...]: plays SCRIPT in $work/NAME, where its pictures land.
run() {
  local dir="$work/$1" script="$2"
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && "$realms" play --headless --lang en --seed 1 --size 540x960 --data-dir "$dir/data" \
     --script "$scripts/$script" "$@" >/dev/null)
}

run menu main_menu_screens.txt --scene MainMenu
run chests between_chests.txt --scene MainMenu
run mission campaign_screens.txt --scene GameMap --mission 1

cp "$work/menu/map.png" "$out/mission-map.png"
cp "$work/mission/march.png" "$out/mission.png"
cp "$work/mission/year.png" "$out/year-result.png"
cp "$work/chests/cards-ready.png" "$out/cards.png"
cp "$work/chests/chests-unlocking.png" "$out/chests.png"
cp "$work/menu/store.png" "$out/store.png"
echo "docs/pictures: mission-map.png mission.png year-result.png cards.png chests.png store.png"
