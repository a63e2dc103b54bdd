#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Installs the Debian packages that building, running and testing need (only
# the missing ones), then configures and builds into build/ with warnings as
# errors. Safe to run again: with everything in place it costs one dpkg query
# and an up-to-date build.
#
# --play: only what building and running the game need, and the game alone
# (BUILD_TESTING=OFF). Without it the test suite is configured back in, so a
# play build and a test build can share build/.
#
# Where it can't install (no apt-get, or neither root nor sudo) it says which
# packages to install by hand. ZV_SKIP_PACKAGES=1 skips the package step, for
# systems without dpkg once their own packages are in place.
set -euo pipefail
cd "$(dirname "$0")/.."

play=0
case "${1:-}" in
  --play) play=1 ;;
  "") ;;
  *) echo "usage: tools/setup.sh [--play]" >&2; exit 2 ;;
esac

# What building and running the game need.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland qt6-translations-l10n libgl-dev libx11-dev
  libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont fonts-dejavu-core fonts-dejavu-extra
)
# What the test suite needs besides: the test libraries, the second
# compiler, the desktop validators, the end-to-end tools and the Debian
# package tools.
if [ "$play" = 0 ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev clang clang-format
    desktop-file-utils shared-mime-info appstream libxml2-utils groff-base xdg-utils libfile-mimeinfo-perl
    xvfb xdotool x11-utils imagemagick sox twm pulseaudio pulseaudio-utils
    dpkg-dev debhelper fakeroot lintian
    dbus at-spi2-core python3-pyatspi
  )
fi

# Stops with the packages still to install and how to go on.
cannot_install() {
  local reason=$1
  {
    echo "tools/setup.sh: $reason, so the packages that building and testing need can't be installed."
    echo "Install them by hand (Debian 12, 13 or testing names; other systems call them differently):"
    echo "    ${missing[*]}"
    if command -v dpkg-query >/dev/null; then
      echo "then run tools/setup.sh again."
    else
      echo "then run ZV_SKIP_PACKAGES=1 tools/setup.sh to configure and build."
    fi
  } >&2
  exit 1
}

missing=()
if [ "${ZV_SKIP_PACKAGES:-0}" != 1 ]; then
  if command -v dpkg-query >/dev/null; then
    for p in "${packages[@]}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
  else
    missing=("${packages[@]}")
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  command -v apt-get >/dev/null || cannot_install "there is no apt-get on this system"
  as_root=(env)
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || cannot_install "this is not root and there is no sudo"
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # sudo resets the environment, so the setting goes on its command line.
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -qq \
    && "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || cannot_install "apt-get did not succeed"
fi

testing=ON target=()
if [ "$play" = 1 ]; then
  testing=OFF target=(--target zuvaltrin)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_WERROR=ON -DBUILD_TESTING=$testing >/dev/null
# An up-to-date build says nothing; a real one shows what it compiles.
cmake --build build -j"$(nproc)" "${target[@]}" \
  | { grep -Ev '^\[ *[0-9]+%\] (Built target|Automatic MOC|Copying the shipped skins)' || true; }
