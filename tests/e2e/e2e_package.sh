#!/usr/bin/env bash
# The Debian package as a player gets it: built with cpack, checked by
# lintian, desktop-file-validate and appstreamcli, unpacked into a read-only
# root, and played there by an unprivileged user under Xvfb (play_installed.sh).
#   e2e_package.sh <build folder> <glouto-data tool>
set -euo pipefail

build=$1
glouto_data=$2
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [[ -f "$work/game.log" ]] && cat "$work/game.log"; exit 1; }
step() { echo "-- $*"; }

step "package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/glouto_*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "no computed dependencies: $(dpkg-deb -f "$deb" Depends)"

step "validators"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "root privileges" || true
lintian "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "AppStream metadata"
[[ -x "$root/usr/games/glouto" && -f "$root/usr/share/glouto/data/languages/EN" ]] || fail "layout"
[[ -f "$root/usr/share/mime/packages/glouto-niv.xml" ]] || fail "no .niv type"
for size in 16 24 32 48 64 128 256; do
  [[ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/org.glouto2005.Glouto.png" ]] || fail "no $size px icon"
done
grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/org.glouto2005.Glouto.svg" || fail "no SVG icon"

chmod -R a-w "$root"
chmod 755 "$work"
bash "$(dirname "$0")/play_installed.sh" "$root/usr/games/glouto" "$glouto_data"

# A build folder that belongs to someone else (built as root, played as a
# user): the same, its data/ being read-only for the player.
step "a build folder the player may not write"
cp -r "$build/app" "$work/built"
rm -f "$work/built/data/"{conf.inf,inf001,inf002,inf003,clavier,synGame}
chmod -R a-w "$work/built"
bash "$(dirname "$0")/play_installed.sh" "$work/built/glouto" "$glouto_data"
