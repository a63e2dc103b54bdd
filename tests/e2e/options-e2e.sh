#!/usr/bin/env bash
# The Options sheet in the real program, driven by keys as a player would:
# Russian chosen on the Language page gives the Russian menu bar at once; the
# Neon skin chosen on the View page dresses the board at once; at exit the
# profile holds both.
#   options-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

# The menu bar holds a menu whose mnemonic is Alt+$1 when that key opens a
# popup (a second mapped window of the program).
opens_menu() {
  local before after
  before=$(xdotool search --onlyvisible --class zuvaltrin | wc -l)
  xdotool key "alt+$1"
  for _ in $(seq 100); do
    after=$(xdotool search --onlyvisible --class zuvaltrin | wc -l)
    [ "$after" -gt "$before" ] && break
    sleep 0.05
  done
  xdotool key Escape
  sleep 0.2
  [ "$after" -gt "$before" ]
}
# The sheet's caption is the interface language's.
wait_for_sheet() {
  find_window --onlyvisible --name "^$1\$" || fail "no Options sheet \"$1\""
}
# xdotool types a Cyrillic key by mapping it onto a spare key code for the
# moment, and a busy program may read the key before the new mapping: a key
# that was lost is pressed again, after Escape closes whatever it opened.
opens_menu_again() {
  for _ in 1 2 3; do
    opens_menu "$1" && return 0
    xdotool key Escape Escape
  done
  return 1
}
# Opens the sheet captioned $1 with the keys that follow; prints the sheet.
open_sheet() {
  local caption=$1 found
  shift
  for _ in 1 2 3; do
    focus "$main"; xdotool key "$@"
    for _ in $(seq 60); do
      found=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
      [ -n "$found" ] && { echo "$found"; return 0; }
      sleep 0.05
    done
    xdotool key Escape Escape
  done
  fail "no Options sheet \"$caption\""
}

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")

# Game menu: Undo, Options. On the Language page (the third tab), Russian
# is the entry above English; Enter is OK.
focus "$main"; xdotool key alt+g Down Return
sheet=$(wait_for_sheet "Option Zuvaltrin")
focus "$sheet"; xdotool key ctrl+Tab ctrl+Tab Up Return
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Option Zuvaltrin\$" >/dev/null 2>&1 || break; sleep 0.05; done

focus "$main"
opens_menu_again Cyrillic_ef || fail "the menu bar has no Russian \"Файл\" after OK"
opens_menu f && fail "the English \"File\" menu is still there"

before="$root/before.png"
import -window "$main" "$before"

# The Russian Game menu ("Игра"); on the View page the skin list has the
# focus: the built-in skin, then Neon.
sheet=$(open_sheet "Параметры Zuvaltrin" alt+Cyrillic_i Down Return)
focus "$sheet"; xdotool key Down Return
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Параметры Zuvaltrin\$" >/dev/null 2>&1 || break; sleep 0.05; done
sleep 0.3
import -window "$main" "$screenshot"
[ "$(compare -metric AE "$before" "$screenshot" null: 2>&1 || true)" != 0 ] || fail "the board looks as before the Neon skin"

# A logout's signal ends the program the way its Exit does, with the
# settings written (the Exit item itself is driven by the other scenarios).
kill -TERM "$app_pid"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=

ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
grep -qx "Language=0" "$ini" || fail "the profile does not hold Language=0"
grep -qx "SkinName=Neon" "$ini" || fail "the profile does not hold SkinName=Neon"
echo "PASS"
