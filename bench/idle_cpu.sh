#!/bin/sh
# The CPU the game burns on a still screen: starts `realms play` in a window on a virtual X
# display (Xvfb), lets the start-up settle, then reads the process's user and system time from
# /proc/PID/stat over a measuring window and prints it as a share of one core.
#
#   bench/idle_cpu.sh [REALMS_BINARY] [SECONDS]
#
# Defaults: build/release/app/realms and 10 seconds. Needs Xvfb (the xvfb package; installed
# here when missing and apt-get is at hand).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
realms=${1:-$here/build/release/app/realms}
seconds=${2:-10}
settle=${SETTLE_SECONDS:-6}

if ! command -v Xvfb >/dev/null 2>&1; then
    if command -v apt-get >/dev/null 2>&1; then
        apt-get install -y xvfb >/dev/null
    else
        echo "idle_cpu: Xvfb is missing (install the xvfb package)" >&2
        exit 1
    fi
fi
[ -x "$realms" ] || { echo "idle_cpu: no program at $realms (build the release preset)" >&2; exit 1; }

work=$(mktemp -d)
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
sleep 1

DISPLAY=$display SDL_AUDIODRIVER=dummy REALMS_ASSETS=${REALMS_ASSETS:-$here/assets} \
    "$realms" play --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
sleep "$settle"
kill -0 "$game" 2>/dev/null || { echo "idle_cpu: the game ended early:" >&2; cat "$work/game.log" >&2; exit 1; }

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks (the name in
# field 2 has no spaces here).
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
end=$(date +%s.%N)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$start" -v e="$end" \
    'BEGIN { printf "idle CPU: %.2f %% of one core over %.1f s\n", 100 * (b - a) / hz / (e - s), e - s }'
