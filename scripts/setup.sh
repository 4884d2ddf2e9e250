#!/usr/bin/env bash
# Installs the Debian packages the game builds against. Idempotent: prints nothing and
# changes nothing when everything is present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-ebgaramond
  dpkg-dev appstream
  gettext
)

# shellcheck source=scripts/install_missing.sh
source "$(dirname "$0")/install_missing.sh"
install_missing "${packages[@]}"
