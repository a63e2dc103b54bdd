#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# On a screen lower than the window (or as low at a scale of 1.25) the window
# under twm keeps its title bar and menus on the screen: its frame's top left
# corner lies inside the screen, and it stays centred across (within the
# frame's borders, which Qt learns only once the window is shown).
#   small-screen.sh <program> <screenshot.png> <width>x<height> [scale]
set -euo pipefail
ZV_E2E_SCREEN=$3
source "$(dirname "$0")/e2e-lib.sh"
command -v twm >/dev/null || { echo "SKIP: twm is not installed"; exit 77; }
[ -z "${4:-}" ] || export QT_SCALE_FACTOR=$4
width=${ZV_E2E_SCREEN%x*}

root_has_children() { xwininfo -root -children | grep -Eq '^ +[1-9][0-9]* child'; }
printf '%s\n' RandomPlacement 'UsePPosition "on"' NoGrabServer 'TitleFont "fixed"' 'MenuFont "fixed"' \
  'IconFont "fixed"' 'ResizeFont "fixed"' 'IconManagerFont "fixed"' >"$root/twmrc"
LC_ALL=C twm -f "$root/twmrc" >"$root/twm.log" 2>&1 &
wait_until "twm never started" root_has_children

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")
# twm's frame: the client's parent below the root.
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id:/ {print $4}'; }
framed() { [ "$(frame_of "$main")" != "$(xwininfo -root | awk '/Window id:/ {print $4}')" ]; }
wait_until "twm put no frame around the window" framed
frame=$(frame_of "$main")
corner() {
  read -r x y < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ]
}
wait_until "the window's frame starts off the screen: $(xwininfo -id "$frame" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')" corner
read -r x w < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Width:/ {w=$2} END {print x, w}')
middle=$((x + w / 2))
[ $((middle - width / 2)) -le 10 ] && [ $((width / 2 - middle)) -le 10 ] || fail "the window is not centred across: $x + $w on $width"
import -window root "$screenshot"
echo "PASS: frame at $x, width $w on $ZV_E2E_SCREEN${4:+ at scale $4}"
