#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, SDL2_image and
# OpenSSL's libcrypto) from Debian's own source packages, with emscripten, into
# build/web-deps/prefix. Each library is built once: a stamp file marks it done, so a kept
# build folder makes this a no-op.
#
# The source packages come through a private apt setup under build/web-deps/apt: a deb-src
# list on the same mirror as the machine's own Debian entry, with its own state and cache
# folders, so the machine's apt configuration is never touched.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
deps="$root/build/web-deps"
prefix="$deps/prefix"
src="$deps/src"
aptdir="$deps/apt"
jobs="${WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 4 ] && jobs=4
mkdir -p "$prefix/include" "$prefix/lib" "$src" "$aptdir"

# This emcc runs its JavaScript tools with the machine's node, which must find Debian's modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

log() { echo "web-deps: $*"; }

# --- private apt setup for source packages ------------------------------------------------
deb_src_list() {
  # deb822 files: the same stanzas, as deb-src. One-line lists: the same lines, as deb-src.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q 'debian' "$f" || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" > "$aptdir/sources.list.d/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep debian | sed -e 's/^deb[[:space:]]/deb-src /' \
      > "$aptdir/sources.list" || true
  fi
  touch "$aptdir/sources.list"
}

apt_private() {
  apt-get -q \
    -o Dir::Etc::SourceList="$aptdir/sources.list" \
    -o Dir::Etc::SourceParts="$aptdir/sources.list.d" \
    -o Dir::State::Lists="$aptdir/lists" \
    -o Dir::Cache="$aptdir/cache" \
    "$@"
}

apt_ready=0
fetch_source() {  # fetch_source PACKAGE -> prints the unpacked folder
  local pkg="$1" dir
  dir="$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    if [ "$apt_ready" -eq 0 ]; then
      mkdir -p "$aptdir/sources.list.d" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
      deb_src_list
      apt_private update >&2
      apt_ready=1
    fi
    (cd "$src" && apt_private source --only-source "$pkg" >&2)
    dir="$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n1)"
  fi
  [ -n "$dir" ] || { echo "web-deps: no source for $pkg" >&2; exit 1; }
  echo "$dir"
}

done_stamp() { [ -f "$deps/stamps/$1" ]; }
mark_done() { mkdir -p "$deps/stamps"; touch "$deps/stamps/$1"; }

cmake_lib() {  # cmake_lib NAME SOURCE_DIR [cmake options...]
  local name="$1" dir="$2"; shift 2
  rm -rf "$deps/obj/$name"
  emcmake cmake -S "$dir" -B "$deps/obj/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/obj/$name.configure.log" 2>&1 \
    || { tail -40 "$deps/obj/$name.configure.log"; exit 1; }
  cmake --build "$deps/obj/$name" -j"$jobs" >"$deps/obj/$name.build.log" 2>&1 \
    || { tail -40 "$deps/obj/$name.build.log"; exit 1; }
  cmake --install "$deps/obj/$name" >/dev/null
}

mkdir -p "$deps/obj"

if ! done_stamp sdl2; then
  log "SDL2"
  d="$(fetch_source libsdl2)"
  cmake_lib sdl2 "$d" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  mark_done sdl2
fi

if ! done_stamp freetype; then
  log "FreeType"
  d="$(fetch_source freetype)"
  cmake_lib freetype "$d" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
  mark_done freetype
fi

if ! done_stamp sdl2_ttf; then
  log "SDL2_ttf"
  d="$(fetch_source libsdl2-ttf)"
  cmake_lib sdl2_ttf "$d" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
  mark_done sdl2_ttf
fi

if ! done_stamp sdl2_image; then
  log "SDL2_image"
  d="$(fetch_source libsdl2-image)"
  # PNG and JPEG through its bundled stb_image, SVG through its own rasteriser; nothing else.
  cmake_lib sdl2_image "$d" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_INSTALL=ON
  mark_done sdl2_image
fi

if ! done_stamp libcrypto; then
  log "OpenSSL libcrypto"
  d="$(fetch_source openssl)"
  rm -rf "$deps/obj/openssl" && cp -a "$d" "$deps/obj/openssl"
  (
    cd "$deps/obj/openssl"
    # A 32-bit target with no assembly, no threads and nothing that talks to the system:
    # the hashes and ciphers are all the game asks of it.
    emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-sock \
      no-afalgeng no-ui-console no-tests --prefix="$prefix" --openssldir="$prefix/ssl" \
      >"$deps/obj/openssl.configure.log" 2>&1 || { tail -20 "$deps/obj/openssl.configure.log"; exit 1; }
    # emconfigure already names emcc as the compiler; the target's cross prefix would double it.
    sed -i -e 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
    emmake make -j"$jobs" build_generated libcrypto.a >"$deps/obj/openssl.build.log" 2>&1 \
      || { tail -40 "$deps/obj/openssl.build.log"; exit 1; }
    cp libcrypto.a "$prefix/lib/"
    rm -rf "$prefix/include/openssl" && cp -r include/openssl "$prefix/include/"
  )
  mark_done libcrypto
fi

if ! done_stamp json; then
  # Header-only: Debian's copy, beside the others so the build never reads the system's headers.
  rm -rf "$prefix/include/nlohmann" && cp -r /usr/include/nlohmann "$prefix/include/"
  mark_done json
fi
