#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Whether a recording from a sound server's monitor holds a sound from its
# first sample:
#   sound-match.py <reference.raw> <recording.raw> <from-byte> [<latest-ms>]
# Both are 16-bit little-endian stereo at the same rate. The reference is
# what the event sounds' device is sent. The recording's first frame after
# <from-byte> that is not silence must be the sound's first, and the frames
# that follow must be the sound's, in order, to its end. A server that falls
# behind may lose or pad a few frames later on (a dropout): those are
# counted, not failed. With <latest-ms>, the sound must start at most that
# long after <from-byte> (the recording's position at the input). Exit 0: the sound is whole from its start (the
# dropouts on standard output); 1: it isn't (why, on standard output); 2:
# the recording does not reach the sound's end yet.
import array
import sys

TOLERANCE = 2  # in sample steps: the server's own rounding
START = 256  # frames, about 6 ms, that must follow the first one unbroken
PROBE = 16  # frames that find the place in the sound after a dropout
REACH = 8192  # frames a dropout may lose


def frames(path, start=0):
    samples = array.array("h")
    with open(path, "rb") as f:
        f.seek(start - start % 4)
        data = f.read()
    samples.frombytes(data[: len(data) - len(data) % 4])
    if sys.byteorder != "little":
        samples.byteswap()
    return list(zip(samples[0::2], samples[1::2]))


def silent(frame):
    return frame == (0, 0)


def same(a, b):
    return abs(a[0] - b[0]) <= TOLERANCE and abs(a[1] - b[1]) <= TOLERANCE


def runs_equal(heard, h, sound, s, count):
    return h + count <= len(heard) and s + count <= len(sound) and all(
        same(heard[h + i], sound[s + i]) for i in range(count))


def find(sound, heard, h, around):
    for s in range(max(0, around - PROBE), min(len(sound), around + REACH)):
        if runs_equal(heard, h, sound, s, PROBE):
            return s
    return None


def main():
    reference, recording, start = sys.argv[1], sys.argv[2], int(sys.argv[3])
    latest = float(sys.argv[4]) if len(sys.argv) > 4 else None
    ref = frames(reference)
    first = next(i for i, f in enumerate(ref) if not silent(f))
    last = max(i for i, f in enumerate(ref) if not silent(f))
    sound = ref[first : last + 1]
    rec = frames(recording, start)
    onset = next((i for i, f in enumerate(rec) if not silent(f)), None)
    if onset is None or len(rec) - onset < len(sound) + REACH:
        return 2
    heard = rec[onset:]
    onset_ms = onset * 1000 / 44100
    if latest is not None and onset_ms > latest:
        print(f"the sound started {onset_ms:.1f} ms after the input, later than {latest:.0f} ms")
        return 1
    if not runs_equal(heard, 0, sound, 0, START):
        late = find(sound, heard, 0, 0)
        if late:
            print(f"the recording starts {late} frames into the sound: its start was cut")
        else:
            print("the recording does not start with the sound")
        return 1
    h = s = 0
    dropouts = lost = 0
    while s < len(sound):
        if h < len(heard) and same(heard[h], sound[s]):
            h += 1
            s += 1
            continue
        while h < len(heard) and silent(heard[h]) and not silent(sound[s]):
            h += 1  # the server padded with silence
        found = find(sound, heard, h, s)
        if found is None:
            if s > len(sound) - PROBE:
                break  # the last few frames, too few to find again
            print(f"frame {h} of the recorded sound is not the sound's (frame {s} was due)")
            return 1
        dropouts += 1
        lost += max(0, found - s)
        s = found
    print(f"whole from its first sample, {onset_ms:.1f} ms after the input; {dropouts} dropouts, {lost} frames lost")
    return 0


sys.exit(main())
