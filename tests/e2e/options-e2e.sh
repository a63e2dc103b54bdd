#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The Options sheet in the real program, driven by keys as a player would:
# Russian chosen on the Language page gives the Russian menu bar at once; the
# Neon skin chosen on the View page dresses the board at once; at exit the
# profile holds both.
#   options-e2e.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

# The mnemonics of the Russian "Файл" and "Игра".
add_keys Cyrillic_ef Cyrillic_i

# How many menus of the program are open: shown windows of a menu's type.
menus() {
  local window
  for window in $(xdotool search --onlyvisible --class zuvaltrin 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null
  done | grep -c _MENU || true
}
menu_open() { [ "$(menus)" -gt 0 ]; }
no_menu() { [ "$(menus)" = 0 ]; }
# The menu bar holds a menu whose mnemonic is Alt+$1: that key opens it.
# Fails with message $2 otherwise. Escape closes the menu, a second one
# takes the keys away from the menu bar.
opens_menu() {
  focus "$main"; xdotool key "alt+$1"
  wait_until "$2" menu_open
  xdotool key Escape Escape
  wait_until "the menu of Alt+$1 stayed open" no_menu
}
# Opens the sheet captioned $1 with the keys that follow; prints the sheet.
open_sheet() {
  local caption=$1
  shift
  focus "$main"; xdotool key "$@"
  find_window --onlyvisible --name "^$caption\$" || fail "no Options sheet \"$caption\""
}
# The pixels of the board's bottom row, which the splash leaves free.
bottom_row() {
  local col
  for col in 0 1 2 3 4 5 6 7 8; do cell_picture 8 "$col"; done
}

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")

# Game menu: Undo, Options. On the Language page (the third tab), Russian
# is the entry above English; Enter is OK.
sheet=$(open_sheet "Option Zuvaltrin" alt+g Down Return)
focus "$sheet"; xdotool key ctrl+Tab ctrl+Tab Up Return
wait_gone "^Option Zuvaltrin\$"

opens_menu Cyrillic_ef "the menu bar has no Russian \"Файл\" after OK"
# Alt+F followed by keys of the board: they show the keyboard's frame and
# walk it to the bottom row, so the board had them, not an English "File"
# menu.
board_keys_seen "the English \"File\" menu took the keys of the board" 8 4 alt+f $(printf 'Down %.0s' {1..8})
no_menu || fail "the English \"File\" menu is still there"

before=$(bottom_row)

# The Russian Game menu ("Игра"); on the View page the skin list has the
# focus: the built-in skin, then Neon.
sheet=$(open_sheet "Параметры Zuvaltrin" alt+Cyrillic_i Down Return)
focus "$sheet"; xdotool key Down Return
wait_gone "^Параметры Zuvaltrin\$"
neon_shown() { [ "$(bottom_row)" != "$before" ]; }
wait_until "the board looks as before the Neon skin" neon_shown
# The picture shows the whole board.
wait_until "the splash never went" splash_gone
import -window "$main" "$screenshot"

# A logout's signal ends the program the way its Exit does, with the
# settings written (the Exit item itself is driven by the other scenarios).
kill -TERM "$app_pid"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=

ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
grep -qx "Language=0" "$ini" || fail "the profile does not hold Language=0"
grep -qx "SkinName=Neon" "$ini" || fail "the profile does not hold SkinName=Neon"
echo "PASS"
