# Shared by the end-to-end scenarios: sourced with the program and the
# screenshot path as $1 and $2. Starts a private X server, gives the run its
# own home, configuration and working folder (the current folder afterwards)
# and defines the helpers that drive the windows.
# A scenario exits 77 (skipped) when a tool is missing.

program=$(realpath "$1")
screenshot=$2
for tool in Xvfb xdotool import; do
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
  find_window --onlyvisible --name "^$1 - Zuvaltrin\$" ||
    fail "the caption never showed \"$1\"; the program said: $(tail -n 20 "$root/program.log" 2>/dev/null)"
}
# The splash lies over the board for 2.3 seconds from the first turn of the
# program's event loop, which may come after the caption is set: waits for it
# to show (three seconds at most), then to go. At start no other window of
# the program is called "Zuvaltrin".
wait_for_splash() {
  for _ in $(seq 60); do
    xdotool search --onlyvisible --name '^Zuvaltrin$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Zuvaltrin$' >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "the splash never went"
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

# Exit, the last item of the File menu of window $main; waits until the
# program $app_pid has ended, and ended cleanly.
exit_from_menu() {
  focus "$main"; xdotool key alt+f Up Return
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Exit"
  wait "$app_pid" || fail "the program ended with status $?"
  app_pid=
}
