#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# SIGTERM while event sounds play: a move that completes a line plays the
# move and the removal sounds, and the signal comes at once or a few tens of
# milliseconds later, while the sounds' device reads them. Every one of the
# runs (ZV_EXIT_WITH_SOUND_RUNS, 50 unless given) ends with status 0 and
# nothing from a sanitizer, with the default profile.
#   exit-with-sound.sh <program> <screenshot.png>
set -euo pipefail

here=$(realpath "$(dirname "$0")")
source "$here/e2e-lib.sh"

runs=${ZV_EXIT_WITH_SOUND_RUNS:-50}
# Four red balls on the middle row left of the centre and one above the
# centre: the first arrow shows the keyboard's frame at the centre, so Up,
# Up, Space, Down, Space moves that ball down into the line of five.
python3 "$here/make-game.py" "$work/line.zvg" 0 4,0,0 4,1,0 4,2,0 4,3,0 3,4,0
delays=(0 0.01 0.02 0.03 0.05 0.08 0.12 0.2 0.3 0.5)

for run in $(seq "$runs"); do
  delay=${delays[$(((run - 1) % ${#delays[@]}))]}
  "$program" "$work/line.zvg" >"$root/program.log" 2>&1 &
  app_pid=$!
  main=$(wait_for_game "line.zvg")
  focus "$main"
  xdotool key --delay 0 Up Up space Down space
  sleep "$delay"
  kill -TERM "$app_pid"
  deadline=$((SECONDS + 30))
  while kill -0 "$app_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.02; done
  kill -0 "$app_pid" 2>/dev/null && fail "run $run (${delay}s): SIGTERM did not end the program"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" = 0 ] || fail "run $run (${delay}s): status $status: $(tail -n 30 "$root/program.log")"
  if grep -qE 'Sanitizer|runtime error:' "$root/program.log"; then
    fail "run $run (${delay}s): $(grep -m 5 -E 'Sanitizer|runtime error:' "$root/program.log")"
  fi
  # Each run plays the same move again: the game was not saved.
done
echo "PASS: $runs exits while the sounds played"
import -window root "$screenshot"
