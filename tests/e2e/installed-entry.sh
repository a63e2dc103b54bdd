#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The installed desktop entry wins over one the game wrote for the user: a
# build run alone writes the user's entry (with TryExec); the same program
# installed into a prefix in XDG_DATA_DIRS, run after that build is gone,
# removes it, and neither a second prefix nor a build writes one while that
# entry is there; without it a build writes its own again. The desktop's
# answer is asked with xdg-mime. $1 the program, $2 the screenshot on
# failure, $3 the build folder to install from.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/e2e-lib.sh" "$1" "$2"
build=$3
for tool in xdg-mime update-desktop-database update-mime-database cmake; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
id=org.zuvaltrin.Zuvaltrin
type=application/x-zuvaltrin-game
user_entry=$XDG_DATA_HOME/applications/$id.desktop
system=/usr/local/share:/usr/share

# Starts program $1 with XDG_DATA_DIRS $2 and ends it once its window shows:
# the desktop files are settled before the window is.
run() {
  XDG_DATA_DIRS=$2 "$1" >"$root/program.log" 2>&1 &
  app_pid=$!
  wait_for_game "Zuvaltrin game" >/dev/null
  kill "$app_pid"
  wait "$app_pid" || true
  app_pid=
}
# The desktop's handler of saved games, as xdg-mime reads the folders $1.
handler() { XDG_DATA_DIRS=$1 xdg-mime query default "$type" 2>/dev/null; }
handler_is() { [ "$(handler "$1")" = "$id.desktop" ]; }
# Where the desktop finds entry $id first: the user's folder, then $1 in order.
entry_file() {
  local dir
  for dir in "$XDG_DATA_HOME" ${1//:/ }; do
    [ -f "$dir/applications/$id.desktop" ] && { echo "$dir/applications/$id.desktop"; return; }
  done
  return 1
}
user_cache_names_us() { grep -qs "$id" "$XDG_DATA_HOME/applications/mimeinfo.cache"; }

install_prefix() {
  cmake --install "$build" --prefix "$1" >/dev/null
  update-desktop-database "$1/share/applications"
  XDG_DATA_DIRS="$1/share:$system" update-mime-database "$1/share/mime"
}

# 1. A build run alone, then moved away: the user's entry names it.
mkdir -p "$work/old"
cp "$program" "$work/old/zuvaltrin"
run "$work/old/zuvaltrin" "$system"
[ -f "$user_entry" ] || fail "a build alone wrote no desktop entry"
grep -qx "TryExec=$work/old/zuvaltrin" "$user_entry" || fail "the user's entry has no TryExec naming the build"
wait_until "the desktop does not take the build's entry for saved games" handler_is "$system"
rm -rf "$work/old"

# 2. Installed into a prefix the desktop reads: the stale user entry goes.
install_prefix "$work/a"
dirs="$work/a/share:$system"
grep -qx "TryExec=zuvaltrin" "$work/a/share/applications/$id.desktop" || fail "the installed entry has no TryExec"
run "$work/a/bin/zuvaltrin" "$dirs"
[ ! -e "$user_entry" ] || fail "the installed program kept the user's entry: $(cat "$user_entry")"
wait_until "the user's cache still names the removed entry" eval '! user_cache_names_us'
wait_until "the desktop has no handler for saved games" handler_is "$dirs"
installed=$(entry_file "$dirs") || fail "the desktop finds no entry at all"
[ "$installed" = "$work/a/share/applications/$id.desktop" ] || fail "the desktop takes $installed, not the installed entry"

# 3. Another prefix and a build, while the installed entry is there, write nothing.
install_prefix "$work/b"
run "$work/b/bin/zuvaltrin" "$dirs"
run "$program" "$dirs"
[ ! -e "$user_entry" ] || fail "a second prefix or a build wrote a user entry beside the installed one"
[ "$(entry_file "$dirs")" = "$work/a/share/applications/$id.desktop" ] || fail "the installed entry lost"

# 4. Without the installed entry a build registers itself again.
run "$program" "$system"
grep -qx "TryExec=$program" "$user_entry" || fail "the build did not write its own entry"
wait_until "the desktop does not take the build's entry" handler_is "$system"
echo "PASS: saved games open with $(handler "$dirs") from $installed while installed"
