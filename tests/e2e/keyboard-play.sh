#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A game played with the keyboard alone until the board is full and the next
# game begins: the arrows walk the cursor over the board row by row, Space
# selects the ball under it or moves the selected ball to the free cell it
# is on; the end-of-game dialogs are answered with keys too. A saved game
# before and one after the first walk show the balls that the moves brought
# in.
#   keyboard-play.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

# Animations without pauses, so a whole game passes in seconds.
mkdir -p "$XDG_CONFIG_HOME/Zuvaltrin2001"
printf '[Setup]\nOnSound=0\nShowMove=1\nSleepMove=0\nSleepExplosion=0\nSleepBorn=0\n' \
  >"$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")

# The balls on the board of saved game $1: codes 0 to 6 among the 121 cells
# that follow the 25 bytes of the header and the 4 of the score.
balls() {
  od -An -v -t d4 -j 29 -N 484 "$1" | tr -s ' ' '\n' | awk 'NF && $1 >= 0 && $1 <= 6 { n++ } END { print n + 0 }'
}

read -ra walk < <(board_walk)

focus "$main"; xdotool key ctrl+s
answer_file_dialog "Save As" "$work/played"
wait_for_game "played.zvg" >/dev/null
cp "$work/played.zvg" "$work/start.zvg"

# The first key shows the cursor on the centre cell.
focus "$main"; xdotool key --delay 0 Up "${walk[@]}"
focus "$main"; xdotool key ctrl+s
for _ in $(seq 600); do cmp -s "$work/start.zvg" "$work/played.zvg" || break; sleep 0.05; done
before=$(balls "$work/start.zvg")
after=$(balls "$work/played.zvg")
[ "$after" -gt "$before" ] || fail "the keys moved no ball: $before balls before, $after after"

# Walks until the full board ends the game: the name dialog comes up (keys
# of the walk still on their way land in it), the best players follow, and
# the next game starts afresh.
name_dialog() { xdotool search --onlyvisible --name "^Zuvaltrin\$" 2>/dev/null | head -n 1 || true; }
dialog=
for _ in $(seq 40); do
  focus "$main"; xdotool key --delay 0 "${walk[@]}"
  for _ in $(seq 10); do
    dialog=$(name_dialog)
    [ -n "$dialog" ] && break 2
    sleep 0.05
  done
done
[ -n "$dialog" ] || fail "the game never came to its end"
focus "$dialog"
xdotool key ctrl+a
xdotool type --delay 0 "Keyboard Player"
xdotool key Return
list=$(find_window --onlyvisible --name "^Best gamers\$") || fail "the best players did not appear"
focus "$list"; xdotool key Return
wait_for_game "Zuvaltrin game" >/dev/null
import -window root "$screenshot"
echo "PASS"
