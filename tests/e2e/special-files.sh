#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Special files where the game expects its own: a link to /dev/zero as
# "score.dat", a FIFO as the music file (with the music on), /dev/zero and a
# FIFO as the saved game on the command line. Nothing blocks, nothing aborts,
# and the device behind the link is left as it is; the table that could not
# be read is named at the start and again at the exit.
#   special-files.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

ln -s /dev/zero "$work/score.dat"
mkfifo "$root/music.mid" "$root/game.zvg"
mkdir -p "$XDG_CONFIG_HOME/Zuvaltrin2001"
printf '[Setup]\nOnMusic=1\nOnSound=1\nBackgroundMusic=%s\n' "$root/music.mid" \
  >"$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"

start=$(date +%s%N)
"$program" >"$root/program.log" 2>&1 &
app_pid=$!
wait_for_game "Zuvaltrin game" >/dev/null
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 10000 ] || fail "the start took $elapsed ms"
kill -TERM "$app_pid"
status=0; wait "$app_pid" || status=$?; app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$root/program.log")"
[ -L "$work/score.dat" ] && [ -c /dev/zero ] || fail "the link or the device behind it was replaced"
grep -q "best results could not be saved" "$root/program.log" || fail "the unsaved table was not named"
grep -q "best results in \"$work/score.dat\" could not be read (it is not a regular file)" "$root/program.log" \
  || fail "the start did not say that the table could not be read: $(cat "$root/program.log")"

# The failed open is reported; once the message is answered the start ends.
for game in /dev/zero "$root/game.zvg"; do
  rm -f "$work/score.dat"
  "$program" "$game" >"$root/program.log" 2>&1 &
  app_pid=$!
  message=$(find_window --onlyvisible --name "^Zuvaltrin\$") || fail "opening $game reported nothing"
  [ "$game" = /dev/zero ] && import -window root "$screenshot"
  focus "$message"; xdotool key Return
  status=0; wait "$app_pid" || status=$?; app_pid=
  [ "$status" = 1 ] || fail "opening $game ended with status $status, not the failed start's 1: $(cat "$root/program.log")"
done
echo "PASS"
