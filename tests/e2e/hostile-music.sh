#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The real program with the music on and a music file or a sound font made to
# hurt the synthesiser: the game takes keys, standard error holds at most a
# line or two, and SIGTERM ends it within a second, also while a piece is
# still being made into samples.
#   hostile-music.sh <program> <screenshot.png> <row>
# rows: one-instant, huge, truncated, endless-tempo, dense (a piece that
# takes seconds to make), spoilt-font (a cut sound font first in
# SDL_SOUNDFONTS).
set -euo pipefail

row=$3
source "$(dirname "$0")/e2e-lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
font=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -r "$font" ] || { echo "SKIP: no General MIDI sound font at $font"; exit 77; }

music="$root/music.mid"
if [ "$row" = spoilt-font ]; then
  python3 "$(dirname "$0")/make-midi.py" dense "$music"
  head -c "$(( $(stat -c %s "$font") / 2 ))" "$font" >"$root/cut.sf2"
  export SDL_SOUNDFONTS="$root/cut.sf2"
else
  python3 "$(dirname "$0")/make-midi.py" "$row" "$music"
fi
mkdir -p "$XDG_CONFIG_HOME/Zuvaltrin2001"
printf '[Setup]\nOnMusic=1\nOnSound=1\nBackgroundMusic=%s\n' "$music" \
  >"$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"

# Under the sanitizers, no list of the leaks forgiven.
LSAN_OPTIONS="${LSAN_OPTIONS:-}:print_suppressions=0" "$program" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "Zuvaltrin game")
board_keys_seen "the game never took keys" 8 4 $(printf 'Down %.0s' {1..8})
import -window root "$screenshot"
kill -TERM "$app_pid"
for _ in $(seq 20); do program_ended && break; sleep 0.05; done
program_ended || fail "SIGTERM did not end the program within 1 s"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status: $(head -c 2000 "$root/program.log")"
lines=$(wc -l <"$root/program.log")
[ "$lines" -le 2 ] || fail "standard error holds $lines lines: $(head -c 2000 "$root/program.log")"
