#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# SIGTERM, SIGINT and SIGHUP end the real program as a logout does: at once,
# with status 0, the settings and the table of best results written; under
# nohup SIGHUP is left ignored. So does
# a SIGTERM at any moment of the start, in the middle of a slow walk (the
# walk is given up) and while the name dialog of a finished game is open
# (the result goes in under the name the dialog offered).
#   signal-exit.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
mkdir -p "$(dirname "$ini")"

# Waits up to $2 seconds (one unless given) for the program to end after
# signal $1 and checks that it ended well: status 0, the settings and the
# table written.
expect_clean_end() {
  local seconds=${2:-1}
  for _ in $(seq $((seconds * 20))); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1 did not end the program within $seconds s"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" = 0 ] || fail "$1 ended the program with status $status: $(cat "$root/program.log")"
  grep -q '^SleepJump=' "$ini" 2>/dev/null || fail "$1: the settings were not written"
  # Fifteen entries of 22 bytes at least, the empty ones.
  [ "$(stat -c %s "$work/score.dat" 2>/dev/null || echo 0)" -ge 330 ] || fail "$1: score.dat was not written"
}

# A script's background job starts with SIGINT ignored, which the game
# keeps; env gives it the default back, as a terminal's job has it.
for signal in TERM INT HUP; do
  rm -f "$ini" "$work/score.dat"
  env --default-signal=INT "$program" >"$root/program.log" 2>&1 &
  app_pid=$!
  main=$(wait_for_game "Zuvaltrin game")
  # Once the board takes keys the game is up and idle, as at a logout.
  board_keys_seen "the game never took keys" 8 4 $(printf 'Down %.0s' {1..8})
  [ "$signal" = TERM ] && import -window root "$screenshot"
  kill -"$signal" "$app_pid"
  expect_clean_end "SIG$signal"
done

# Under nohup SIGHUP stays ignored: the game plays on, and SIGTERM still
# ends it cleanly.
rm -f "$ini" "$work/score.dat"
nohup "$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")
board_keys_seen "the game never took keys under nohup" 8 4 $(printf 'Down %.0s' {1..8})
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$app_pid/status")
(( 0x$ignored & 0x1 )) || fail "the game took SIGHUP over from nohup"
kill -HUP "$app_pid"
board_keys_seen "the game did not play on after SIGHUP under nohup" 8 4 Left
kill -TERM "$app_pid"
expect_clean_end "SIGTERM under nohup"

catches_term() {
  local caught
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$app_pid/status") && (( 0x$caught & 0x4000 ))
}

# The start: from the moment the program catches SIGTERM (its first act)
# through Qt's start, the settings, the window and the splash. The delays
# are the moments tried, not waits.
for delay in 0 0.01 0.02 0.04 0.06 0.08 0.12 0.2 0.3 0.5; do
  rm -f "$ini" "$work/score.dat"
  "$program" >"$root/program.log" 2>&1 &
  app_pid=$!
  # A busy machine may take seconds to load the libraries before main runs.
  wait_until "the program never caught SIGTERM" catches_term
  sleep "$delay"
  kill -TERM "$app_pid"
  # The start is finished first, so that the settings are there to save.
  expect_clean_end "SIGTERM ${delay}s into the start" 10
done

# Whether the program's main thread waits in the pause of an animation:
# ppoll, where its idle loop polls with poll.
in_pause() {
  [ "$(cut -d' ' -f1 "/proc/$app_pid/syscall" 2>/dev/null)" = 271 ]
}

# A walk of four cells at the slowest pace the Options allow, two seconds a
# step: the ball at the centre, where the keyboard's cursor starts, goes to
# the left edge.
rm -f "$ini" "$work/score.dat"
printf '[Setup]\nShowMove=1\nSleepMove=2000\n' >"$ini"
python3 "$(dirname "$0")/make-game.py" "$work/walk.zvg" 0 4,4,0
"$program" "$work/walk.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "walk.zvg")
focus "$main"
xdotool key --delay 20 Up space Left Left Left Left space
for _ in $(seq 100); do in_pause && break; sleep 0.05; done
in_pause || fail "the walk never began"
kill -TERM "$app_pid"
expect_clean_end "SIGTERM in a walk of two seconds a step"

# The name dialog of a finished game: every cell but one holds a ball whose
# colour differs from each neighbour's, so no line forms, and three cells of
# the bottom row are reserved. The ball at the centre moves right into the
# free cell, the three balls arrive, the next reservation finds no cell.
rm -f "$ini" "$work/score.dat"
printf '[Setup]\nGamerName=Offered Player\n' >"$ini"
balls=()
for row in 0 1 2 3 4 5 6 7 8; do
  for col in 0 1 2 3 4 5 6 7 8; do
    { [ $row = 8 ] && [ $((col % 4)) = 0 ]; } || { [ $row = 4 ] && [ $col = 5 ]; } && continue
    balls+=("$row,$col,$(((2 * row + col) % 7))")
  done
done
python3 "$(dirname "$0")/make-game.py" "$work/last.zvg" 42 "${balls[@]}"
"$program" "$work/last.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "last.zvg")
# Keys reach the board while the splash is up.
focus "$main"
xdotool key --delay 20 Up space Right space
dialog=$(find_window --onlyvisible --name "^Zuvaltrin\$") || fail "the name dialog did not appear"
focus "$dialog"
xdotool type --delay 5 "Typed Never Confirmed"
kill -TERM "$app_pid"
expect_clean_end "SIGTERM in the name dialog"
grep -qa "Offered Player" "$work/score.dat" || fail "the result is not in score.dat under the name offered"
grep -qa "Typed" "$work/score.dat" && fail "the name typed but never confirmed went into score.dat"
echo "PASS"
