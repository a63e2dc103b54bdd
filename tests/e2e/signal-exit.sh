#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program as a logout does: at once,
# with status 0, the settings and the table of best results written.
#   signal-exit.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"

ini="$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
for signal in TERM INT HUP; do
  rm -f "$ini" "$work/score.dat"
  "$program" >"$root/program.log" 2>&1 &
  app_pid=$!
  main=$(wait_for_game "Zuvaltrin game")
  # Once the board takes keys the game is up and idle, as at a logout.
  board_keys_seen "the game never took keys" 8 4 $(printf 'Down %.0s' {1..8})
  [ "$signal" = TERM ] && import -window root "$screenshot"
  kill -"$signal" "$app_pid"
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "SIG$signal did not end the program within a second"
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" = 0 ] || fail "SIG$signal ended the program with status $status: $(cat "$root/program.log")"
  grep -q '^SleepJump=' "$ini" 2>/dev/null || fail "SIG$signal: the settings were not written"
  [ "$(stat -c %s "$work/score.dat" 2>/dev/null)" = 330 ] || fail "SIG$signal: score.dat was not written"
done
echo "PASS"
