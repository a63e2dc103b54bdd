#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The window without a window manager and under a small one (twm): the outer
# window, frame included, is 700 x 650 without one; under twm, whose title bar
# would leave the board less than its full layout, it is 700 wide and taller.
# The boss key minimises it under the window manager; without one it leaves
# it on the screen.
#   wm-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
command -v twm >/dev/null || { echo "SKIP: twm is not installed"; exit 77; }
for tool in xwininfo xev xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

wm_pid=
xev_pid=
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null; cleanup' EXIT
root_window=$(xwininfo -root | awk '/Window id:/ {print $4}')

# The outermost window that holds $1 (a window manager's frame, or the window
# itself), as width x height with its border.
outer_size() {
  local window=$1 parent
  while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}') \
    && [ "$parent" != "$root_window" ]; do
    window=$parent
  done
  xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} /Border width:/ {b = $3}
    END {print w + 2 * b "x" h + 2 * b}'
}
root_has_children() { xwininfo -root -children | grep -Eq '^ +[1-9][0-9]* child'; }
map_state() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
# Waits until command $2.. prints $1; false after thirty seconds.
wait_for() {
  local want=$1 deadline=$((SECONDS + 30))
  shift
  until [ "$("$@" 2>/dev/null)" = "$want" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# The window's requests to be minimised, which a window manager answers:
# WM_CHANGE_STATE messages to the root window, as xev there writes them down.
watch_root() {
  xev -root -event structure -event property >"$root/root-events" 2>&1 &
  xev_pid=$!
  wait_until "xev never watched the root window" root_watched
}
root_watched() {
  xprop -root -format _ZV_WATCHED 8s -set _ZV_WATCHED 1
  grep -q _ZV_WATCHED "$root/root-events"
}
minimise_requests() { grep -c WM_CHANGE_STATE "$root/root-events" || true; }
minimise_asked() { [ "$(minimise_requests)" -ge "$1" ]; }
# A press of the boss key; true once the window has asked to be minimised
# $1 times. While the game still waits for the answer to the last request
# (it gives up after a moment) a press asks nothing.
press_until_asked() { boss_key "$main"; minimise_asked "$1"; }
boss_key() { xdotool mousemove --window "$1" 100 300 click 3; }
start_game() {
  "$program" >>"$root/program.log" 2>&1 &
  app_pid=$!
  main=$(wait_for_game "Zuvaltrin game")
  wait_for IsViewable map_state "$main" || fail "the window was never shown"
}

# No window manager: nothing answers the minimise of the boss key, and the
# window stays. Once the game has given that up, the boss key asks again.
watch_root
start_game
[ "$(outer_size "$main")" = 700x650 ] || fail "without a window manager the window is $(outer_size "$main")"
boss_key "$main"
wait_until "the boss key did not ask to minimise the window" minimise_asked 1
[ "$(map_state "$main")" = IsViewable ] || fail "without a window manager the boss key took the window away"
wait_until "a second boss key did not ask to minimise the window" press_until_asked 2
[ "$(map_state "$main")" = IsViewable ] || fail "a second boss key took the window away"
exit_from_menu
kill "$xev_pid"; xev_pid=

# twm with its fonts from the server's own: its default ones may be missing.
printf '%s\n' RandomPlacement 'UsePPosition "on"' NoGrabServer 'TitleFont "fixed"' 'MenuFont "fixed"' \
  'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' >"$root/twmrc"
LC_ALL=C twm -f "$root/twmrc" >"$root/twm.log" 2>&1 &
wm_pid=$!
# twm makes its first windows once it has taken over the root window.
wait_until "twm never started" root_has_children
start_game
# Framed: the first size seen may still be the one before the frame was known.
for _ in $(seq 100); do
  framed=$(outer_size "$main")
  [ "${framed%x*}" = 700 ] && [ "${framed#*x}" -gt 650 ] && break
  sleep 0.05
done
[ "${framed%x*}" = 700 ] && [ "${framed#*x}" -gt 650 ] \
  || fail "under twm the window with its frame is $framed, not 700 wide and taller than 650"
[ "$(xwininfo -tree -id "$main" | awk '/Parent window id:/ {print $4}')" != "$root_window" ] \
  || fail "twm put no frame around the window"
boss_key "$main"
wait_for IsUnMapped map_state "$main" || fail "under twm the boss key left the window on the screen"
xdotool windowmap "$main"
wait_for IsViewable map_state "$main" || fail "the minimised window did not come back"
wait_for "$framed" outer_size "$main" || fail "back from the icon the window is $(outer_size "$main"), not $framed"
import -window root "$screenshot"
exit_from_menu
echo "PASS"
