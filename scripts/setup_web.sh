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

# shellcheck source=scripts/install_missing.sh
source "$(dirname "$0")/install_missing.sh"
install_missing "${packages[@]}"
