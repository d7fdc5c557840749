#!/usr/bin/env bash
# Run by hand, as root (not part of the tests): makes a fresh minimal
# Debian 12 root with debootstrap, installs the game's package there with
# apt (its dependencies come from the Debian mirror), plays it as an
# unprivileged user under Xvfb (tests/e2e/play_installed.sh), then removes
# it and checks nothing of it is left. Prints the time of each step.
#   scripts/try_package_in_debian_root.sh [package.deb]
# Without an argument it packages build/ first. DEBIAN_MIRROR overrides the
# mirror (http://deb.debian.org/debian by default).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "run as root (it makes a chroot)"; exit 1; }
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

deb=${1:-}
if [[ -z "$deb" ]]; then
  (cd build && cpack -G DEB >/dev/null)
  deb=$(ls build/glouto_*.deb | head -1)
fi
deb=$(realpath "$deb")
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap >/dev/null

root=$(mktemp -d /var/tmp/glouto-debian.XXXXXX)
cleanup() {
  for m in dev/pts dev proc; do umount "$root/$m" 2>/dev/null || true; done
  rm -rf "$root" "$root.log"
}
trap cleanup EXIT
now() { date +%s.%N; }
took() { awk -v a="$2" -v b="$(now)" -v what="$1" 'BEGIN { printf "%-36s %6.1f s\n", what, b - a }'; }

t=$(now)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; exit 1; }
took "fresh Debian 12 root (debootstrap)" "$t"
chmod 755 "$root"  # mktemp made it private; the player must reach its files
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/"
cp tests/e2e/play_installed.sh tests/e2e/xvfb.sh "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

t=$(now)
in_root apt-get update -q >/dev/null
in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$root/tmp/apt.log" 2>&1 ||
  { tail -20 "$root/tmp/apt.log"; exit 1; }
took "apt install of the package" "$t"

t=$(now)
in_root apt-get install -y -q --no-install-recommends xvfb xdotool x11-utils util-linux >/dev/null
took "tools to play it (Xvfb, xdotool)" "$t"

t=$(now)
in_root bash /tmp/play_installed.sh /usr/games/glouto /usr/bin/glouto-data
took "played as nobody" "$t"

t=$(now)
files=$(in_root dpkg -L glouto | while read -r f; do [[ -f "$root$f" ]] && echo "$f"; done || true)
in_root apt-get remove -y -q glouto >/dev/null
left=$(while read -r f; do [[ -n "$f" && -e "$root$f" ]] && echo "$f"; done <<<"$files" || true)
[[ -z "$left" ]] || { echo "FAIL: left after removal: $left"; exit 1; }
took "apt remove, nothing left" "$t"
echo "PASS"
