#!/usr/bin/env bash
# The window without a window manager and under a small one (twm): the outer
# window, frame included, is 700 x 650 without one; under twm, whose title bar
# would leave the board less than its full layout, it is 700 wide and taller.
# The boss key minimises it under the window manager; without one it leaves
# it on the screen.
#   wm-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
command -v twm >/dev/null || { echo "SKIP: twm is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed"; exit 77; }

wm_pid=
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT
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
map_state() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
# Waits up to five seconds until command $2.. prints $1.
wait_for() {
  local want=$1
  shift
  for _ in $(seq 100); do
    [ "$("$@" 2>/dev/null)" = "$want" ] && return 0
    sleep 0.05
  done
  return 1
}
boss_key() { xdotool mousemove --window "$1" 100 300 click 3; }
start_game() {
  "$program" >>"$root/program.log" 2>&1 &
  app_pid=$!
  main=$(wait_for_game "Zuvaltrin game")
  wait_for IsViewable map_state "$main" || fail "the window was never shown"
}
exit_game() {
  focus "$main"; xdotool key alt+f Up Return
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=
}

# No window manager: nothing answers the minimise of the boss key.
start_game
[ "$(outer_size "$main")" = 700x650 ] || fail "without a window manager the window is $(outer_size "$main")"
boss_key "$main"
sleep 1
[ "$(map_state "$main")" = IsViewable ] || fail "without a window manager the boss key took the window away"
boss_key "$main"
sleep 1
[ "$(map_state "$main")" = IsViewable ] || fail "a second boss key took the window away"
exit_game

# twm with its fonts from the server's own: its default ones may be missing.
printf '%s\n' RandomPlacement 'UsePPosition "on"' NoGrabServer 'TitleFont "fixed"' 'MenuFont "fixed"' \
  'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' >"$root/twmrc"
LC_ALL=C twm -f "$root/twmrc" >"$root/twm.log" 2>&1 &
wm_pid=$!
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
exit_game
echo "PASS"
