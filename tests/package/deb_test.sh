#!/usr/bin/env bash
# Packs the build tree with `cpack -G DEB`, checks the package's Depends and contents, unpacks
# it with dpkg-deb -x into a scratch folder (nothing is installed on the machine) and plays
# from there; then takes the assets away and expects the loud failure.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "deb_test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
info=$(dpkg-deb -I "$deb")
depends=$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')
for need in fonts-dejavu-core fonts-ebgaramond libfontconfig1 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libssl3 libcurl4 libc6; do
  printf '%s' "$depends" | grep -Eq "(^|, )$need( |,|$)" || fail "Depends lacks $need: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/realms usr/share/realms/settings.json usr/share/applications/realms.desktop \
         usr/share/metainfo/org.realmsgame.Realms.metainfo.xml usr/share/icons/hicolor/scalable/apps/realms.svg \
         usr/share/icons/hicolor/48x48/apps/realms.png usr/share/icons/hicolor/256x256/apps/realms.png \
         usr/share/doc/realms/LICENSE usr/share/doc/realms/licenses/SDL2.txt usr/share/doc/realms/licenses/EB-Garamond.txt; do
  [ -e "$root/$f" ] || fail "the package lacks $f"
done
grep -q '^StartupWMClass=realms$' "$root/usr/share/applications/realms.desktop" || fail "no StartupWMClass=realms"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.realmsgame.Realms.metainfo.xml" >/dev/null ||
    fail "the metainfo does not validate"
fi
# The installed program names no folder of the machine it was built on.
if strings "$root/usr/bin/realms" | grep -qF "$(cd "$build" && pwd)"; then fail "the program carries its build folder"; fi

# The languages travel with the assets: --lang ru finds the installed Russian catalogue.
[ -f "$root/usr/share/realms/i18n/ru/core.po" ] || fail "the package has no Russian catalogue"
cd "$work"
env -u REALMS_ASSETS "$root/usr/bin/realms" play --headless --lang ru --frames 60 --data-dir "$work/data" >"$work/play.log" 2>&1 ||
  { cat "$work/play.log" >&2; fail "the unpacked game did not play"; }

rm -rf "$root/usr/share/realms"
set +e
env -u REALMS_ASSETS "$root/usr/bin/realms" play --headless --frames 60 --data-dir "$work/data" >"$work/none.log" 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || fail "without its assets the game exited $code, not 2"
grep -q "No assets folder found; searched: $root/usr/bin/../share/realms" "$work/none.log" || { cat "$work/none.log" >&2; fail "no line naming the folder searched"; }
echo "deb_test: $(basename "$deb") packs, unpacks and plays"
