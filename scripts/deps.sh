#!/usr/bin/env bash
# Installs the Debian packages the game needs when they are missing.
#   scripts/deps.sh build   what building and playing needs
#   scripts/deps.sh test    that, plus what the tests need (X server, tools)
# As root it installs them with apt-get; otherwise it prints the exact
# install line and stops.
set -euo pipefail

build_packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev
  libsdl2-dev libsdl2-mixer-dev
  fonts-dejavu-core
  qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite libqt6sql6-psql
)
test_packages=(
  libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils sox
  desktop-file-utils appstream lintian dpkg-dev
  postgresql wrk curl
  clang
)

wanted=("${build_packages[@]}")
if [[ "${1:-build}" == "test" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Some Debian packages are missing. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
