#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# The event sounds on a real PulseAudio server: a server of the run's own,
# started as the current user in the run's runtime folder, plays into a null
# sink whose monitor is recorded. Once the device has rested, a move made
# with keys plays the move sound, and the recording holds it whole from its
# first sample, within a bound; then a second move, with the device still
# open, the same. The game runs with a fresh profile: the default delays.
#   sound-server.sh <program> <screenshot.png>
# ZV_RENDER_SOUND names the tool that writes the device's own samples of a
# sound. Skipped only when no server can be started. A dropout later in a
# sound, which a busy machine may cause, is reported, not failed. Last, with
# the music on, the music's own stream plays alone while the player waits,
# and the game's mute takes it away until the mute is lifted. The music
# muted in the server's mixer leaves the sounds' next stream unmuted: the
# server keeps the two apart.
set -euo pipefail

here=$(realpath "$(dirname "$0")")
source "$here/e2e-lib.sh"
for tool in pulseaudio pactl parec python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
match="$here/sound-match.py"

# The server's own configuration: a null sink only, nothing of the desktop's.
# Root is warned about but served; real-time scheduling and D-Bus are not
# needed.
cat >"$root/server.pa" <<'PA'
load-module module-null-sink sink_name=zv_sink rate=44100 channels=2
set-default-sink zv_sink
load-module module-native-protocol-unix
load-module module-stream-restore restore_device=false
PA
printf 'autospawn = no\n' >"$root/client.conf"
export PULSE_CLIENTCONFIG="$root/client.conf" PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no --use-pid-file=no \
  -F "$root/server.pa" --log-target=stderr 2>"$root/server.log" &
server_pid=$!
recorder_pid=
events_pid=
stop_server() {
  for pid in $recorder_pid $events_pid $server_pid; do kill "$pid" 2>/dev/null || true; done
  cleanup
}
trap stop_server EXIT
# Ready once it answers; a server that has ended or not answered in 30
# seconds did not start.
deadline=$((SECONDS + 30))
until pactl info >/dev/null 2>&1; do
  kill -0 "$server_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || break
  sleep 0.05
done
pactl info >/dev/null 2>&1 ||
  { echo "SKIP: the PulseAudio server did not start: $(grep -E '^E:' "$root/server.log" | tail -n 3)"; exit 77; }

# The device's own samples of the move sound.
"$ZV_RENDER_SOUND" 208 "$root/reference.raw" 2>/dev/null || fail "the reference of the move sound was not made"

# Recorded from before the program starts; the monitor is silence (zeros)
# except what is played.
parec -d zv_sink.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=10 --raw >"$root/heard.raw" &
recorder_pid=$!
recording() { [ -n "$(pactl list short source-outputs)" ]; }
wait_until "parec never started recording" recording

# A red ball in the centre, the cell to its right free. Selecting makes no
# sound in a fresh profile; a move plays the move sound.
python3 "$here/make-game.py" "$work/sound.zvg" 0 4,4,0
mkdir -p "$XDG_CONFIG_HOME/Zuvaltrin2001"

# The program's stream on the server: open while the device is awake.
device_open() { [ -n "$(pactl list short sink-inputs)" ]; }
rests() { grep -c "'remove' on sink-input" "$root/events.log" || true; }
# The device has opened and rested (its stream removed from the server)
# more than $1 times.
rested() { [ "$(rests)" -gt "$1" ] && ! device_open; }

# What happens to the streams on the server, from before the program starts.
pactl subscribe >"$root/events.log" &
events_pid=$!
SDL_AUDIODRIVER=pulseaudio "$program" "$work/sound.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "sound.zvg")
# The ball selected and the frame on the free cell beside it (silently),
# then the device rests after three seconds without input or sound.
before=$(rests)
focus "$main"; xdotool key Up space Right
wait_until "the device did not rest" rested "$before"

# Waits until the recording from byte $1 holds the move sound; fails on a
# recording that doesn't match, or one where the sound starts later than
# the suite's bound after the input: the walk of one cell and the arrival of
# the three balls take longer than that, so a sound that waits for them
# fails. The figures themselves are measured apart.
latest_ms=300
heard_whole() {
  local status=2 deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    status=0; python3 "$match" "$root/reference.raw" "$root/heard.raw" "$1" "$latest_ms" >"$root/match.txt" || status=$?
    [ "$status" != 2 ] && break
    sleep 0.05
  done
  case $status in
    0) echo "$2: $(cat "$root/match.txt")" ;;
    2) fail "$2: the move sound was never recorded whole" ;;
    *) fail "$2: $(cat "$root/match.txt")" ;;
  esac
}

from=$(stat -c %s "$root/heard.raw")
# The key that moves is the first input after the rest: the device wakes
# for it and the sound waits for the new stream to run.
focus "$main"; xdotool key space
heard_whole "$from" "the first sound after a rest"
device_open || fail "the device rested right after a sound"

# Back to the centre, the device still open.
from=$(stat -c %s "$root/heard.raw")
focus "$main"; xdotool key space Left space
heard_whole "$from" "a sound with the device open"

# With the music on, the music has a stream of its own, by its name in the
# interface language (Russian here). While the player waits only that one
# runs; a key wakes the sounds' stream beside it, and it rests again.
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
python3 - "$work/tune.wav" <<'WAVE'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as tune:
    tune.setnchannels(2); tune.setsampwidth(2); tune.setframerate(44100)
    tone = (int(8000 * math.sin(2 * math.pi * 440 * i / 44100)) for i in range(2 * 44100))
    tune.writeframes(b"".join(struct.pack("<hh", v, v) for v in tone))
WAVE
printf '[Setup]\nOnSound=1\nOnMusic=1\nBackgroundMusic=%s\nLanguage=0\nSoundMove=1\nSoundSelect=0\nSoundRemove=0\n' \
  "$work/tune.wav" >"$XDG_CONFIG_HOME/Zuvaltrin2001/Zuvaltrin.ini"
SDL_AUDIODRIVER=pulseaudio "$program" "$work/sound.zvg" >"$root/program.log" 2>&1 &
app_pid=$!
main=$(wait_for_game "sound.zvg")
streams() { pactl list sink-inputs | grep -c "media.name = \"$1\"" || true; }
only_music() { [ "$(streams Музыка)" = 1 ] && [ "$(streams Звуки)" = 0 ]; }
sounds_awake() { [ "$(streams Музыка)" = 1 ] && [ "$(streams Звуки)" = 1 ]; }
wait_until "the sounds' stream did not rest beside the music" only_music
focus "$main"; xdotool key Left
wait_until "a key did not wake the sounds' stream beside the music" sounds_awake
wait_until "the sounds' stream did not rest again beside the music" only_music
echo "music: a stream of its own; the sounds' stream woke on a key and rested beside it"

# The game's mute (the toolbar's sound button): the music's stream goes
# away; lifted, it comes back.
click_sound_button() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove "$((X + 132))" "$((Y + 34))" click 1
}
no_music() { [ "$(streams Музыка)" = 0 ]; }
music_back() { [ "$(streams Музыка)" = 1 ]; }
click_sound_button
wait_until "the music's stream stayed while the game was muted" no_music
click_sound_button
wait_until "the music's stream did not come back when the mute was lifted" music_back
echo "mute: the music's stream went away and came back"

# Field $2 ("Sink Input" for the index, "Mute") of the stream named $1.
stream_field() {
  LC_ALL=C pactl list sink-inputs | awk -v name="$1" -v field="$2" '
    /^Sink Input #/ { index_ = substr($3, 2) }
    /^\tMute:/ { mute = $2 }
    $0 ~ "media.name = \"" name "\"" { print (field == "Mute" ? mute : index_); exit }'
}
LC_ALL=C pactl set-sink-input-mute "$(stream_field Музыка "Sink Input")" 1
[ "$(stream_field Музыка Mute)" = yes ] || fail "the music's stream could not be muted in the mixer"
wait_until "the sounds' stream did not rest beside the music" only_music
focus "$main"; xdotool key Left
wait_until "a key did not wake the sounds' stream beside the music" sounds_awake
[ "$(stream_field Звуки Mute)" = no ] || fail "the sounds' stream came up muted with the music"
echo "mixer: the music muted there, the sounds' stream came up unmuted"

import -window root "$screenshot"
echo "PASS"
