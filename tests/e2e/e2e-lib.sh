# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Shared by the end-to-end scenarios: sourced with the program and the
# screenshot path as $1 and $2. Starts a private X server, gives the run its
# own home, configuration and working folder (the current folder afterwards)
# and defines the helpers that drive the windows.
# A scenario exits 77 (skipped) when a tool is missing. A new one is added
# with zv_add_e2e in CMakeLists.txt here, which gives it the label e2e.
#
# The scenarios run side by side, each on its own X server, on a machine
# that may be busy with builds, so none ever sleeps for a fixed time:
# - Each step waits for what it needs: a window (find_window,
#   wait_for_game), the focus (focus), a window gone (wait_gone), a file
#   written or any other check (wait_until). Each is a poll with a deadline
#   that only a failing run waits out.
# - Keys go to the window with the focus: focus it first. The program
#   handles its input in the order it was sent, and an animation ends before
#   the next input is read, so keys that need the ones before them handled
#   need no wait in between.
# - That something does not happen is shown by a later input whose effect is
#   seen (board_keys_seen): by then the program has handled all before it.
# - The splash (2.3 s, no WM_NAME, so find_window never takes it for a
#   dialog) lies over the middle of the screen and ignores input. Keys reach
#   the main window while it is up, and so do clicks on the cells it leaves
#   free (the bottom row, the right column): play there, not in the middle.
# - xdotool types a key missing from the keyboard by mapping it for a moment,
#   and a busy program reads the key after the mapping is gone: give such
#   keys codes of their own before the program starts (add_keys).
# - A scenario that plays but does not watch the animations writes their
#   delays as 0 into its profile (keyboard-play.sh).

program=$(realpath "$1")
screenshot=$2
for tool in Xvfb xdotool import xkbcomp; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
xvfb_pid=
app_pid=
# Runs under errexit: a program that has already ended must not stop it
# before the X server is gone.
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

# A failed scenario leaves the screen as it was as its screenshot.
fail() {
  echo "FAIL: $*" >&2
  [ -z "${DISPLAY:-}" ] || import -window root "$screenshot" 2>/dev/null || true
  exit 1
}

# Runs command $2.. until it succeeds, for 30 seconds at most, and fails
# the scenario with message $1 if it never does.
wait_until() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
    sleep 0.05
  done
}

# Xvfb picks a free display itself and writes its number; its screen is
# 1024 x 768 unless the scenario sets ZV_E2E_SCREEN before sourcing this.
# It keeps its state (the keyboard, properties) between clients: by default
# the last client to leave resets it.
Xvfb -displayfd 3 -noreset -screen 0 "${ZV_E2E_SCREEN:-1024x768}x24" -nolisten tcp 3>"$root/display" 2>"$root/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 600); do [ -s "$root/display" ] && break; sleep 0.05; done
[ -s "$root/display" ] || fail "Xvfb did not start: $(cat "$root/xvfb.log")"

mkdir -p "$root"/{home,config,data,cache,work} && install -d -m 700 "$root/run"
export DISPLAY=":$(cat "$root/display")" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
  XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/run" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
work="$root/work"
cd "$work"

# Gives keysyms $@ key codes of their own, those of F13 and on (which no
# scenario presses), so that xdotool finds them on the keyboard. Before the
# program starts: it reads the keyboard once.
add_keys() {
  local keymap="$root/keymap.xkb" code=13 sym
  xkbcomp -w 0 "$DISPLAY" "$keymap" || fail "the keyboard map could not be read"
  for sym in "$@"; do
    sed -i "s/key <FK$code> {[^}]*}/key <FK$code> { [ $sym ] }/" "$keymap"
    code=$((code + 1))
  done
  xkbcomp -w 0 "$keymap" "$DISPLAY" || fail "the keyboard map could not be set"
  xkbcomp -w 0 "$DISPLAY" "$keymap"
  for sym in "$@"; do
    grep -q "\[ *$sym *\]" "$keymap" || fail "the keyboard has no key $sym"
  done
}

# Prints the first window matching the xdotool search arguments. A search
# can fail outright when a window closes while it runs (an X error ends
# xdotool), so it is simply asked again.
first_window() { xdotool search "$@" 2>/dev/null | head -n 1 | grep .; }
# Prints the first window matching the xdotool search arguments, waiting up
# to thirty seconds.
find_window() {
  local deadline=$((SECONDS + 30))
  until first_window "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# Waits until no shown window is named $1 (a regular expression).
no_window() { ! first_window --onlyvisible --name "$1" >/dev/null; }
wait_gone() { wait_until "the window \"$1\" stayed" no_window "$1"; }
# Waits until the main window's caption shows game $1; prints the window.
wait_for_game() {
  find_window --onlyvisible --name "^$1 - Zuvaltrin\$" ||
    fail "the caption never showed \"$1\"; the program said: $(tail -n 20 "$root/program.log" 2>/dev/null)"
}
# The window may be mapped a moment after its caption is set; --sync waits
# until the server has moved the focus.
focus() {
  wait_until "window $1 never took the focus" xdotool windowfocus --sync "$1"
}
# Types path $2 into the file dialog titled $1 and confirms it.
answer_file_dialog() {
  local dialog
  dialog=$(find_window --onlyvisible --name "^$1\$") || fail "no \"$1\" dialog"
  focus "$dialog"
  xdotool type --delay 0 "$2"
  xdotool key Return
}

# The centre of board cell (row $1, column $2) of window $main on the
# screen: the board lies in the middle of the view, 9 cells of 50 pixels
# one pixel apart.
cell_centre() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "$((X + WIDTH / 2 - 178 + 51 * $2 + 25)) $((Y + HEIGHT / 2 - 215 + 51 * $1 + 25))"
}
click_cell() {
  local x y
  read -r x y < <(cell_centre "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
}
# A checksum of the pixels of board cell (row $1, column $2) of window $main.
cell_picture() {
  local x y
  read -r x y < <(cell_centre "$1" "$2")
  import -window root -crop "50x50+$((x - 25))+$((y - 25))" +repage rgb:- | md5sum
}
# Sends keys $4.. to window $main and waits until they change board cell
# (row $2, column $3), as the keyboard's frame does: by then the program has
# handled every input sent before them. Fails with message $1 otherwise.
# The cell must lie outside the splash (see the top of this file), and the
# frame elsewhere: eight Downs bring it to the bottom row from anywhere in
# its column, shown or not.
board_keys_seen() {
  local what=$1 row=$2 col=$3 before
  shift 3
  before=$(cell_picture "$row" "$col")
  focus "$main"; xdotool key --delay 0 "$@"
  wait_until "$what" cell_differs "$row" "$col" "$before"
}
cell_differs() { [ "$(cell_picture "$1" "$2")" != "$3" ]; }

# Prints the keys of one walk over all 81 cells from the top left corner,
# row by row, Space on each; the edges stop the cursor on its way to that
# corner. It ends in the bottom right corner.
board_walk() {
  local walk=(Up Up Up Up Up Up Up Up Left Left Left Left Left Left Left Left) row step
  for row in 0 1 2 3 4 5 6 7 8; do
    step=Right; [ $((row % 2)) = 1 ] && step=Left
    for _ in 1 2 3 4 5 6 7 8; do walk+=(space "$step"); done
    walk+=(space Down)
  done
  echo "${walk[@]}"
}

# A checksum of the pixels of window $1 as the screen shows it.
window_picture() { import -window "$1" rgb:- | md5sum; }
window_differs() { [ "$(window_picture "$1")" != "$2" ]; }
# True once no splash is shown: a window of the program of the splash's type.
splash_gone() {
  local window
  for window in $(xdotool search --onlyvisible --class zuvaltrin 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _SPLASH && return 1
  done
  return 0
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Exit, the last item of the File menu of window $main; waits until the
# program $app_pid has ended, and ended cleanly.
exit_from_menu() {
  focus "$main"; xdotool key alt+f Up Return
  wait_until "the program did not end after Exit" program_ended
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=
}
