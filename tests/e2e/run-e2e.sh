#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The real program on a private X server, driven by keys as a player would:
# New, Save (the first save asks for a name), Save As from the File menu,
# Open, a second start handing a game to the running one, Exit from the
# menu. Then the files it leaves behind are checked.
#   run-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")

focus "$main"; xdotool key ctrl+n
wait_for_game "Zuvaltrin game" >/dev/null

# Save on a never saved game asks for a name; ".zvg" is added.
focus "$main"; xdotool key ctrl+s
answer_file_dialog "Save As" "$work/first"
wait_for_game "first.zvg" >/dev/null

# Save As from the File menu: New, Open, Save, Save as...
focus "$main"; xdotool key alt+f Down Down Down Return
answer_file_dialog "Save As" "$work/second.zvg"
wait_for_game "second.zvg" >/dev/null

focus "$main"; xdotool key ctrl+n
wait_for_game "Zuvaltrin game" >/dev/null

focus "$main"; xdotool key ctrl+o
answer_file_dialog "Open" "$work/first.zvg"
wait_for_game "first.zvg" >/dev/null
import -window root "$screenshot"

# A second start hands its game to the running one and ends.
timeout 30 "$program" "$work/second.zvg" >>"$root/program.log" 2>&1 \
  || fail "the second start did not end cleanly"
wait_for_game "second.zvg" >/dev/null

# Exit, the last item of the File menu, closes the window as its close box does.
exit_from_menu

for game in first second; do
  [ "$(stat -c %s "$work/$game.zvg" 2>/dev/null)" = 553 ] || fail "$game.zvg is not a saved game of 553 bytes"
done
ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
setup=$(sed -n '/^\[Setup\]/,/^\[/p' "$ini" | grep -c '=' || true)
[ "$setup" = 18 ] || fail "section Setup of $ini holds $setup values, not 18"
grep -qx "File1=$work/second.zvg" "$ini" || fail "the last game used is not first in the recent-file list"
# 15 empty records: an empty date, the 15 characters of the empty name with
# their length byte, an empty play time and a score of 0.
[ "$(stat -c %s "$work/score.dat" 2>/dev/null)" = 330 ] || fail "score.dat is not the empty table of 330 bytes"
echo "PASS"
