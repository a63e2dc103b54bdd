#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A later start hands a game over and the running game has to ask or tell
# something before it can open it: whether to save the changed game, or
# that the handed game can't be read. Each row answers in one way, with the
# later start's connection already closed while the box is open, and the
# game must go on as the answer says and end cleanly at a SIGTERM.
#   handover-table.sh <program> <screenshot.png> <row>
# Rows: save, save-as, discard, cancel, {missing,no-folder,damaged}-{changed,
# unchanged}, second-while-open.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
row=$3
source "$here/e2e-lib.sh"
make_game="$here/make-game.py"
socket="$XDG_RUNTIME_DIR/zuvaltrin-$(id -u)"

# A: one red ball at the right edge, beside the splash; B and C: a blue and
# a green one in a corner. The damaged game is cut short inside its board.
python3 "$make_game" "$work/A.zvg" 5 4,8,0
python3 "$make_game" "$work/B.zvg" 7 0,0,2
python3 "$make_game" "$work/C.zvg" 9 0,0,1
head -c 200 "$work/B.zvg" >"$work/damaged.zvg"
cp "$work/A.zvg" "$root/A-before.zvg"

alive() { kill -0 "$app_pid" 2>/dev/null; }
# Fails at once when the program has died, instead of waiting out a
# deadline for a window that can't come.
check_alive() {
  alive && return
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  fail "the program died (status $status) $1: $(tail -n 20 "$root/program.log")"
}
shown() { check_alive "$2"; first_window --onlyvisible --name "$1"; }
# Waits for the main window's caption to show game $1.
expect_game() {
  local deadline=$((SECONDS + 30))
  until shown "^$1 - Zuvaltrin\$" "waiting for $1" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the caption never showed \"$1\""
    sleep 0.05
  done
}
# Prints the box of the game (a question or a message, both titled with the
# program's name) other than window $1, once it is shown.
next_box() {
  local deadline=$((SECONDS + 30)) window
  for ((;;)); do
    for window in $(xdotool search --onlyvisible --name '^Zuvaltrin$' 2>/dev/null); do
      [ "$window" = "${1:-}" ] || { echo "$window"; return; }
    done
    check_alive "waiting for its box"
    [ "$SECONDS" -lt "$deadline" ] || fail "no box came up"
    sleep 0.05
  done
}
# The connections the running game holds on its socket: the accepted ends
# carry the socket's path and the connected state (03).
connections() { awk -v path="$socket" '$8 == path && $6 == "03"' /proc/net/unix | wc -l; }
connection_closed() { [ "$(connections)" = 0 ]; }
# Hands game $1 over from a later start, which must be told it was taken;
# the box it brings up is then open with the connection already gone.
hand_over() {
  timeout 30 "$program" "$1" >>"$root/later.log" 2>&1 || fail "the later start handing over $1 ended with status $?"
}
wait_connection_closed() { wait_until "the game still holds the later start's connection" connection_closed; }
# Answers box $1 with keys $2..: Return is Save (the default button), Tab
# space is Discard, Escape is Cancel; Return also closes a message.
answer() {
  local box=$1
  shift
  focus "$box"; xdotool key "$@"
  wait_until "box $box stayed open" no_such_window "$box"
}
no_such_window() { ! xdotool getwindowname "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
changed() { cmp -s "$work/A.zvg" "$root/A-before.zvg" && return 1 || return 0; }
# The red ball of A walks one cell down.
change_a() {
  click_cell 4 8
  click_cell 5 8
}
# Whether saved game $1 holds A's move: the ball at (5,8), the cell it left
# free (9) or reserved (12).
holds_move() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
cell = lambda row, col: struct.unpack_from("<i", data, 29 + 4 * ((row + 1) * 11 + col + 1))[0]
sys.exit(0 if len(data) == 553 and cell(5, 8) == 0 and cell(4, 8) in (9, 12) else 1)
PY
}
# Ctrl+N on a changed game asks first: Escape leaves it as it is.
still_modified() {
  focus "$main"; xdotool key ctrl+n
  answer "$(next_box)" Escape
  expect_game "$1"
}
end_cleanly() {
  check_alive "before the end"
  import -window root "$screenshot"
  kill -TERM "$app_pid"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" = 0 ] || fail "the program ended with status $status: $(tail -n 20 "$root/program.log")"
}

if [ "$row" = save-as ]; then
  # The walk below plays without animation pauses, so the game is free for
  # the hand-over as soon as the walk's keys are handled.
  mkdir -p "$XDG_CONFIG_HOME/Zuvaltrin2001"
  printf '[Setup]\nShowMove=1\nSleepMove=0\nSleepExplosion=0\nSleepBorn=0\n' \
    >"$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
  "$program" >"$root/program.log" 2>&1 &
  app_pid=$!
  expect_game "Zuvaltrin game"
  main=$(first_window --onlyvisible --name '^Zuvaltrin game - Zuvaltrin$')
else
  "$program" "$work/A.zvg" >"$root/program.log" 2>&1 &
  app_pid=$!
  expect_game "A.zvg"
  main=$(first_window --onlyvisible --name '^A.zvg - Zuvaltrin$')
fi
wait_until "the splash never went" splash_gone

case "$row" in
  save)
    change_a
    hand_over "$work/B.zvg"
    box=$(next_box); wait_connection_closed
    answer "$box" Return
    expect_game "B.zvg"
    holds_move "$work/A.zvg" || fail "A.zvg does not hold the move made in A"
    ;;
  save-as)
    # The first ball the walk meets is picked up and goes to the next free
    # cell.
    read -ra walk < <(board_walk)
    focus "$main"; xdotool key --delay 0 Up "${walk[@]}"
    # The walk ends in the bottom right corner: once the frame moves left
    # from there, every key of the walk has been handled.
    board_keys_seen "the walk was never handled" 8 7 Left
    hand_over "$work/B.zvg"
    box=$(next_box); wait_connection_closed
    answer "$box" Return
    answer_file_dialog "Save As" "$work/untitled"
    expect_game "B.zvg"
    [ "$(stat -c %s "$work/untitled.zvg" 2>/dev/null)" = 553 ] || fail "the new game was not saved as untitled.zvg"
    ;;
  discard)
    change_a
    hand_over "$work/B.zvg"
    box=$(next_box); wait_connection_closed
    answer "$box" Tab space
    expect_game "B.zvg"
    changed && fail "A.zvg was written although the changes were discarded"
    ;;
  cancel)
    change_a
    hand_over "$work/B.zvg"
    box=$(next_box); wait_connection_closed
    answer "$box" Escape
    expect_game "A.zvg"
    changed && fail "A.zvg was written although the question was cancelled"
    still_modified "A.zvg"
    ;;
  missing-* | no-folder-* | damaged-*)
    case "$row" in
      missing-*) target="$work/none.zvg" ;;
      no-folder-*) target="$work/nowhere/B.zvg" ;;
      damaged-*) target="$work/damaged.zvg" ;;
    esac
    [ "${row##*-}" = changed ] && change_a
    hand_over "$target"
    box=$(next_box); wait_connection_closed
    if [ "${row##*-}" = changed ]; then
      # Discard, then the read fails and says so.
      answer "$box" Tab space
      box=$(next_box "$box")
    fi
    answer "$box" Return
    expect_game "A.zvg"
    changed && fail "A.zvg was written"
    # The game still takes hand-overs: an unchanged one opens at once,
    # a changed one asks again.
    hand_over "$work/C.zvg"
    if [ "${row##*-}" = changed ]; then
      box=$(next_box); wait_connection_closed
      answer "$box" Tab space
    fi
    expect_game "C.zvg"
    ;;
  second-while-open)
    change_a
    hand_over "$work/B.zvg"
    box=$(next_box); wait_connection_closed
    # The second waits for the first one's answer, then follows it.
    hand_over "$work/C.zvg"
    wait_connection_closed
    [ "$(xdotool search --onlyvisible --name '^Zuvaltrin$' 2>/dev/null | wc -l)" = 1 ] ||
      fail "a second box opened over the first"
    first_window --onlyvisible --name '^A.zvg - Zuvaltrin$' >/dev/null || fail "the game changed under the open question"
    answer "$box" Tab space
    expect_game "C.zvg"
    ;;
  *) fail "no row $row" ;;
esac
end_cleanly
if [ "$row" = second-while-open ]; then
  ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
  grep -qx "File2=$work/B.zvg" "$ini" || fail "B was not opened before C"
fi
echo "PASS ($row)"
