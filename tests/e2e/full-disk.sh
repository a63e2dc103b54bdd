#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# On a real full file system (a small tmpfs, so root only) saving a game
# reports the failure and keeps the old file; at exit the settings and the
# table of best results that can't be written keep their old files, and each
# is named on standard error.
#   full-disk.sh <program> <screenshot.png>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e-lib.sh"
make_game="$here/make-game.py"
[ "$(id -u)" = 0 ] || { echo "SKIP: mounting a tmpfs needs root"; exit 77; }

disk="$root/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=1m tmpfs "$disk" || { echo "SKIP: no tmpfs can be mounted here"; exit 77; }
trap 'cd /; umount -l "$disk" 2>/dev/null || true; cleanup' EXIT

export XDG_CONFIG_HOME="$disk/config"
ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
mkdir -p "$disk/work" && cd "$disk/work"
python3 "$make_game" "$disk/work/game.zvg" 5 4,4,0

# A first run leaves settings and scores to be kept.
"$program" >"$root/first.log" 2>&1 &
app_pid=$!
wait_for_game "Zuvaltrin game" >/dev/null
kill -TERM "$app_pid"; wait "$app_pid"; app_pid=
[ -s "$ini" ] && [ -s score.dat ] || fail "the first run wrote no settings or scores"
cp "$ini" "$root/ini-before"; cp score.dat "$root/score-before"; cp game.zvg "$root/game-before"

"$program" "$disk/work/game.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "game.zvg")
# The change of a setting gives the exit something to write: the status bar.
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true

focus "$main"; xdotool key ctrl+s
message=$(find_window --onlyvisible --name "^Zuvaltrin\$") || fail "no message after the failed save"
import -window root "$screenshot"
cmp -s game.zvg "$root/game-before" || fail "the failed save changed game.zvg"
focus "$message"; xdotool key Return
# The frame shown and walked to the bottom row: the program has handled the
# answer and all that followed it.
board_keys_seen "the board took no keys after the message" 8 4 $(printf 'Down %.0s' {1..8})
first_window --onlyvisible --name "^game.zvg - Zuvaltrin\$" >/dev/null || fail "the game is no longer game.zvg after the failed save"

kill -TERM "$app_pid"
status=0; wait "$app_pid" || status=$?; app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
cmp -s "$ini" "$root/ini-before" || fail "the settings file changed on the full disk"
cmp -s score.dat "$root/score-before" || fail "score.dat changed on the full disk"
grep -q "settings could not be saved to \"$ini\"" "$root/program.log" || fail "the settings' failure was not named: $(cat "$root/program.log")"
grep -q "best results could not be saved to \"$disk/work/score.dat\"" "$root/program.log" || fail "the scores' failure was not named"
ls -A "$disk/work" | grep -q '^\.' && fail "a temporary file was left behind: $(ls -A "$disk/work")"
echo "PASS"
