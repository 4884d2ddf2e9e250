#!/usr/bin/env bash
# Installs the Debian packages the browser build and its browser test need, beside the
# desktop's (scripts/setup.sh). Idempotent: prints nothing and changes nothing when everything
# is present.
set -euo pipefail

packages=(
  emscripten          # em++ and its C library, clang 14 with libc++ 13
  dpkg-dev            # apt-get source unpacks with dpkg-source
  cmake make pkg-config perl
  librsvg2-bin        # rsvg-convert draws the home-screen icons
  nlohmann-json3-dev  # header-only: copied into the browser build's include folder
  fonts-dejavu-core fonts-ebgaramond
  chromium python3 python3-websocket  # the browser test
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
