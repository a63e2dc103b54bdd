#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# One game per user, even for two starts at the same instant: one runs, the
# other hands over to it and ends with status 0 (or, when the first one's
# start took over two seconds, says so and ends with status 1). A start
# while every connection of the running game is held by idle clients runs
# no second game either: it hands over once a connection frees, or says why
# not and ends with status 1.
#   single-instance.sh <program> <screenshot.png>
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

games() { xdotool search --onlyvisible --name '^Zuvaltrin game - Zuvaltrin$' 2>/dev/null | wc -l; }
other_pid=
flood_pid=
trap 'for pid in $other_pid $flood_pid; do kill "$pid" 2>/dev/null || true; done; cleanup' EXIT

# Whether a start that runs no game ($1) ended as it should with status $2:
# 0 when it handed over, 1 when it said that the game did not answer (in
# log $3 or $4).
ended_well() {
  case "$2" in
    0) ;;
    1) cat "$3" "$4" | grep -q "no second game is started" || fail "$1 ended with status 1 and said: $(cat "$3" "$4")" ;;
    *) fail "$1 ended with status $2" ;;
  esac
}

# Prints the pid of whichever of $1 and $2 has ended, waiting ten seconds at
# most; nothing when both still run.
first_to_end() {
  for _ in $(seq 200); do
    for pid in "$1" "$2"; do kill -0 "$pid" 2>/dev/null || { echo "$pid"; return; }; done
    sleep 0.05
  done
}

for try in 1 2 3; do
  "$program" >"$root/first.log" 2>&1 &
  app_pid=$!
  "$program" >"$root/second.log" 2>&1 &
  other_pid=$!
  ended=$(first_to_end "$app_pid" "$other_pid")
  [ -n "$ended" ] || fail "try $try: both starts run as games"
  [ "$ended" = "$app_pid" ] && { app_pid=$other_pid; }
  status=0
  wait "$ended" || status=$?
  other_pid=
  ended_well "try $try: the start that did not run" "$status" "$root/second.log" "$root/first.log"
  kill -0 "$app_pid" 2>/dev/null || fail "try $try: no game runs"
  wait_for_game "Zuvaltrin game" >/dev/null
  [ "$(games)" = 1 ] || fail "try $try: $(games) game windows"
  [ "$try" = 3 ] && break
  kill -TERM "$app_pid"
  wait "$app_pid" || fail "try $try: the game ended with status $?"
done
import -window root "$screenshot"

# Eight idle clients keep every connection the game serves at once, and take
# a connection again as soon as the game drops one.
python3 - "$XDG_RUNTIME_DIR/zuvaltrin-$(id -u)" >"$root/flood.log" <<'PY' &
import select, socket, sys

def connect():
    client = socket.socket(socket.AF_UNIX)
    client.connect(sys.argv[1])
    return client

held = [connect() for _ in range(8)]
print("held", flush=True)
while True:
    for client in select.select(held, [], [])[0]:
        if not client.recv(1):
            held[held.index(client)] = connect()
PY
flood_pid=$!
for _ in $(seq 100); do grep -q held "$root/flood.log" && break; sleep 0.05; done
grep -q held "$root/flood.log" || fail "the idle clients did not connect"

"$program" >"$root/flooded.log" 2>&1 &
other_pid=$!
for _ in $(seq 100); do kill -0 "$other_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$other_pid" 2>/dev/null && fail "the start during the flood still runs after five seconds"
status=0
wait "$other_pid" || status=$?
other_pid=
# Status 0: it got a connection the game had just dropped.
ended_well "the start during the flood" "$status" "$root/flooded.log" /dev/null
[ "$(games)" = 1 ] || fail "$(games) game windows after the flood"
kill "$flood_pid"
echo "PASS (the start during the flood ended with status $status)"
