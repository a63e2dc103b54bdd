#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A packager's build from a fresh configure (the program in /usr/games, no
# tests), its Debian package made by CPack, and lintian's verdict on it: no
# error and no warning, and at pedantic level no sign of a build less hardened
# or stripped than Debian's own. $1 the source folder, $2 cmake, $3 cpack.
#
# It builds the game once more, which takes minutes, so the suite leaves it
# to .ci/run: it runs only with ZV_PACKAGE_TEST=1.
set -euo pipefail
source=$1 cmake=$2 cpack=$3
[ "${ZV_PACKAGE_TEST:-0}" = 1 ] || { echo "SKIP: builds the game again; .ci/run runs it (ZV_PACKAGE_TEST=1)"; exit 77; }
for tool in lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

game_dirs="resources;framework;game;skins;settings;controls;sound;view;dialogs;frame;app"
# Debian's build flags with every hardening feature: fortified functions,
# the stack protector, read-only relocations bound at start (relro, now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { (cd "$source" && dpkg-buildflags --get "$1"); }
cflags="$(flag CPPFLAGS) $(flag CFLAGS)" cxxflags="$(flag CPPFLAGS) $(flag CXXFLAGS)" ldflags=$(flag LDFLAGS)
"$cmake" -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DZV_DIRS="$game_dirs" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >"$work/configure.log" 2>&1 \
  || fail "configure: $(cat "$work/configure.log")"
"$cmake" --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 || fail "build: $(tail -30 "$work/build.log")"
"$cpack" --config "$work/build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name 'zuvaltrin_*.deb')
data=$(find "$work/out" -maxdepth 1 -name 'zuvaltrin-data_*_all.deb')
[ -f "$deb" ] || fail "no package of the game in $work/out"
[ -f "$data" ] || fail "no architecture-independent package of the skins in $work/out"

verdict=$(lintian --pedantic -I --tag-display-limit 0 "$deb" "$data" 2>&1 | grep -v '^running with root privileges' || true)
grep -E '^[EW]: ' <<<"$verdict" && fail "lintian finds errors or warnings in the packages"
# Built as hardened and stripped as the distribution's own packages, and
# nothing the same on every architecture left in the game's own.
grep -E '^[EWIPX]: [^ ]+: (hardening-|binary-has-unneeded-section|arch-dep-package-has-big-usr-share)' <<<"$verdict" \
  && fail "lintian finds the game's package less hardened or stripped than Debian's own, or holding its skins"

dpkg-deb -x "$deb" "$work/game"
[ -z "$(find "$work/game/usr/share/zuvaltrin" -name '*.bmp' 2>/dev/null)" ] || fail "the game's package holds skins"
dpkg-deb -f "$deb" Depends | grep -qF "zuvaltrin-data (= $(dpkg-deb -f "$data" Version))" \
  || fail "the game does not depend on the skins of its own version"
stage=$work/stage
dpkg-deb -x "$deb" "$stage"
dpkg-deb -x "$data" "$stage"
[ -x "$stage/usr/games/zuvaltrin" ] || fail "the program is not in /usr/games"
[ -f "$stage/usr/share/zuvaltrin/Skins/Neon/Red1.bmp" ] || fail "the skins are not in /usr/share/zuvaltrin"
for package in zuvaltrin zuvaltrin-data; do
  [ -f "$stage/usr/share/doc/$package/copyright" ] || fail "$package has no copyright file"
done
# The program finds its skins relative to itself: from /usr/games that is
# ../share/zuvaltrin.
python3 -c 'import sys; sys.exit("../share/zuvaltrin/Skins".encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "$stage/usr/games/zuvaltrin" || fail "the program looks for its skins elsewhere"
zcat "$stage/usr/share/man/man6/zuvaltrin.6.gz" | grep -q '/usr/share/zuvaltrin/Skins' \
  || fail "the manual page names another skins folder"
echo "$(basename "$deb") and $(basename "$data"): lintian finds no error, no warning and nothing of hardening, stripping or skins"
grep -E '^[IPX]: ' <<<"$verdict" || true
