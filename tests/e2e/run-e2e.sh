#!/usr/bin/env bash
# The real program on a private X server, driven by keys as a player would:
# New, Save (the first save asks for a name), Save As from the File menu,
# Open, a second start handing a game to the running one, Exit from the
# menu. Then the files it leaves behind are checked.
#   run-e2e.sh <program> <screenshot.png>
set -euo pipefail

program=$(realpath "$1")
screenshot=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" 2>"$root/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.05; done
[ -s "$root/display" ] || fail "Xvfb did not start: $(cat "$root/xvfb.log")"

mkdir -p "$root"/{home,config,data,cache,work} && install -d -m 700 "$root/run"
export DISPLAY=":$(cat "$root/display")" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
  XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/run" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
work="$root/work"
cd "$work"

# Prints the first window matching the xdotool search arguments, waiting up
# to ten seconds. A search can fail outright when a window closes while it
# runs (an X error ends xdotool), so it is simply asked again.
find_window() {
  local found
  for _ in $(seq 200); do
    found=$(xdotool search "$@" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.05
  done
  return 1
}
# Waits until the main window's caption shows game $1; prints the window.
wait_for_game() {
  find_window --onlyvisible --name "^$1 - Zuvaltrin\$" || fail "the caption never showed \"$1\""
}
# The window may be mapped a moment after its caption is set.
focus() {
  for _ in $(seq 100); do
    xdotool windowfocus --sync "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "window $1 never took the focus"
}
# Types path $2 into the file dialog titled $1 and confirms it.
answer_file_dialog() {
  local dialog
  dialog=$(find_window --onlyvisible --name "^$1\$") || fail "no \"$1\" dialog"
  focus "$dialog"
  xdotool type --delay 2 "$2"
  xdotool key Return
}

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
timeout 10 "$program" "$work/second.zvg" >>"$root/program.log" 2>&1 \
  || fail "the second start did not end cleanly"
wait_for_game "second.zvg" >/dev/null

# Exit, the last item of the File menu, closes the window as its close box does.
focus "$main"; xdotool key alt+f Up Return
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=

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
