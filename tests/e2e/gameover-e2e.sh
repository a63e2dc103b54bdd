#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The end of a game in the real program: a saved game one move from a full
# board, the last move made with the mouse, the player's name typed into the
# name dialog, the best players shown, a new game. At exit "score.dat" holds
# the entry with that name.
#   gameover-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
command -v od >/dev/null || { echo "SKIP: od is not installed"; exit 77; }

name="Xvfb Player"

# Little-endian 32-bit integers as raw bytes.
le32() {
  local value
  for value in "$@"; do
    printf "\\x$(printf %02x $((value & 255)))\\x$(printf %02x $(((value >> 8) & 255)))"
    printf "\\x$(printf %02x $(((value >> 16) & 255)))\\x$(printf %02x $(((value >> 24) & 255)))"
  done
}

# A saved game: the colour of board cell (r, c) is (2r + c) mod 7, so no two
# neighbours in any direction match and no line can form. Cell (8, 8) is
# free, (0, 0) to (0, 2) are reserved for the coming balls. Moving the ball
# at (8, 7) there lets the three balls arrive; the one cell left, (8, 7), is
# reserved and the next reservation finds none: the game is over.
write_nearly_full_game() {
  local header=$'\n\nZuvaltrin 2001 v1.00\n\n' row col cells=()
  for row in $(seq 0 10); do
    for col in $(seq 0 10); do
      if ((row == 0 || row == 10 || col == 0 || col == 10)); then cells+=(10)
      elif ((row == 9 && col == 9)); then cells+=(9)
      elif ((row == 1 && col <= 3)); then cells+=(12)
      else cells+=($(((2 * (row - 1) + col - 1) % 7))); fi
    done
  done
  {
    printf "\\x$(printf %02x ${#header})%s" "$header"
    le32 42 "${cells[@]}" 300
    le32 1 1 0 1 2 1 1 3 2
  } >"$1"
}

write_nearly_full_game "$work/last-move.zvg"
[ "$(stat -c %s "$work/last-move.zvg")" = 553 ] || fail "the crafted game is not 553 bytes long"

"$program" "$work/last-move.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "last-move.zvg")
# The bottom row lies below the splash: no need to wait for it to go.
click_cell 8 7
click_cell 8 8

dialog=$(find_window --onlyvisible --name "^Zuvaltrin\$") || fail "the name dialog did not appear"
focus "$dialog"
# The name offered is selected: typing replaces it.
xdotool type --delay 0 "$name"
xdotool key Return

list=$(find_window --onlyvisible --name "^Best gamers\$") || fail "the best players did not appear"
import -window root "$screenshot"
focus "$list"
xdotool key Return

wait_for_game "Zuvaltrin game" >/dev/null
exit_from_menu

# Slot 0: the date, the name, the playing time, the score 42; then the
# fourteen empty entries of 22 bytes each.
mapfile -t bytes < <(od -An -v -tu1 -w1 "$work/score.dat" | tr -d " ")
at=0
text_at() {  # the archived text at offset $at into $text; moves past it
  local length=${bytes[$at]} i
  text=""
  for ((i = 1; i <= length; i++)); do text+=$(printf "\\x$(printf %02x "${bytes[$((at + i))]}")"); done
  at=$((at + length + 1))
}
text_at
[[ "$text" =~ ^[0-9]{2},[A-Z][a-z]+,\ [0-9]{4}$ ]] || fail "slot 0 holds the date \"$text\""
text_at
[ "$text" = "$name" ] || fail "slot 0 holds the name \"$text\", not \"$name\""
text_at
[[ "$text" =~ ^\ \ 0:0[5-9]:[0-9]{2}$ ]] || fail "slot 0 holds the playing time \"$text\""
score="${bytes[*]:$at:4}"
[ "$score" = "42 0 0 0" ] || fail "slot 0 holds the score bytes $score"
[ "${#bytes[@]}" = $((at + 4 + 14 * 22)) ] || fail "score.dat is ${#bytes[@]} bytes, not one entry and fourteen empty ones"
echo "PASS"
