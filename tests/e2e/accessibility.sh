#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# A screen reader's view of the game through AT-SPI (accessibility.py) on a
# session bus of its own. $1 the program, $2 the screenshot on failure.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/e2e-lib.sh" "$1" "$2"
command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
dbus-run-session -- /usr/bin/python3 "$here/accessibility.py" "$program" "$work" || fail "the accessibility tree falls short"
