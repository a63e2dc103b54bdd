#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A later start hands over game B while the running game asks whether to save
# game A: the question stays alone, Save writes A with the move made in it,
# and only then is B opened.
#   handover-during-question.sh <program> <screenshot.png>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e-lib.sh"
make_game="$here/make-game.py"

# A: one red ball at the right edge of the board, beside the splash; B: a
# blue one in a corner.
python3 "$make_game" "$work/A.zvg" 5 4,8,0
python3 "$make_game" "$work/B.zvg" 7 0,0,2
cp "$work/A.zvg" "$root/A-before.zvg"

"$program" "$work/A.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "A.zvg")

# The red ball walks one cell down: the game is changed.
click_cell 4 8
click_cell 5 8

focus "$main"; xdotool key ctrl+n
question=$(find_window --onlyvisible --name "^Zuvaltrin\$") || fail "New did not ask whether to save A"

timeout 30 "$program" "$work/B.zvg" >>"$root/program.log" 2>&1 || fail "the second start did not end cleanly"
# The running game has read the hand-over before the second start ends.
# Tab moves the question's focus to its next button, which shows: by then
# the game has done all it does at once with the hand-over. The splash,
# which lies over the question, has to go first. Shift+Tab gives Save the
# focus back.
wait_until "the splash never went" splash_gone
looks=$(window_picture "$question")
focus "$question"; xdotool key Tab
wait_until "the question took no keys after the hand-over" window_differs "$question" "$looks"
xdotool key shift+Tab
questions=$(xdotool search --onlyvisible --name "^Zuvaltrin\$" 2>/dev/null | wc -l)
[ "$questions" = 1 ] || fail "$questions questions are open while the first waits for its answer"
first_window --onlyvisible --name "^A.zvg - Zuvaltrin\$" >/dev/null || fail "the game changed under the open question"
import -window root "$screenshot"

# Save is the question's default button.
focus "$question"; xdotool key Return
wait_for_game "B.zvg" >/dev/null

cmp -s "$work/A.zvg" "$root/A-before.zvg" && fail "A was not saved"
python3 - "$work/A.zvg" <<'PY' || fail "A.zvg does not hold the move made in A"
import struct, sys
data = open(sys.argv[1], "rb").read()
cell = lambda row, col: struct.unpack_from("<i", data, 29 + 4 * ((row + 1) * 11 + col + 1))[0]
# The cell the ball left is free (9), or reserved (12) when a coming ball
# happened to be given it.
sys.exit(0 if len(data) == 553 and cell(5, 8) == 0 and cell(4, 8) in (9, 12) else 1)
PY
kill -TERM "$app_pid"; wait "$app_pid" || fail "the program ended with status $?"
app_pid=
echo "PASS"
