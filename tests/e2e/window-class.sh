#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The desktop entry's StartupWMClass is the class of the game's window, so
# a dock files the running game under its entry and its startup feedback
# ends when the window appears.
#   window-class.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed"; exit 77; }

entry=$(dirname "${BASH_SOURCE[0]}")/../../resources/desktop/org.zuvaltrin.Zuvaltrin.desktop
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || fail "the desktop entry has no StartupWMClass"

"$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$main" WM_CLASS | sed -nE 's/^WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"$/\1/p')
[ "$class" = "$expected" ] || fail "the window's class is \"$class\", the desktop entry expects \"$expected\""
import -window root "$screenshot"
