#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

"""Writes a MIDI file made to hurt a synthesiser, for hostile-music.sh.
   make-midi.py <kind> <path>
kinds: one-instant (all notes at one tick), huge (more notes than are
played), truncated (a dense piece cut inside a note), endless-tempo (the
slowest tempo and the longest delta times), dense (three minutes of eight
voices, which takes seconds to make into samples)."""

import struct
import sys


def quantity(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi(events, division=96):
    track = events + b"\x00\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, division)
            + b"MTrk" + struct.pack(">I", len(track)) + track)


def notes(count, apart):
    events = bytearray(b"\x00\x90\x28\x64")
    for i in range(1, count):
        events += quantity(apart) + bytes([40 + i % 48, 100])
    return bytes(events)


def dense():
    # 180 s at 192 ticks a second: every 24 ticks (1/8 s) a chord of eight
    # notes on eight channels, each ending when the next begins.
    events = bytearray()
    for step in range(180 * 8):
        for channel in range(8):
            key = 36 + (step * 5 + channel * 7) % 48
            events += quantity(0) + bytes([0xC0 | channel, channel * 8])
            events += quantity(0) + bytes([0x90 | channel, key, 90])
        for channel in range(8):
            key = 36 + (step * 5 + channel * 7) % 48
            events += quantity(24 if channel == 0 else 0) + bytes([0x80 | channel, key, 0])
    return bytes(events)


kind, path = sys.argv[1], sys.argv[2]
if kind == "one-instant":
    data = midi(notes(2700, 0))
elif kind == "huge":
    data = midi(notes(700000, 1))
elif kind == "truncated":
    data = midi(dense())[:-7]
elif kind == "endless-tempo":
    data = midi(b"\x00\xff\x51\x03\xff\xff\xff" + b"\x00\x90\x3c\x64"
                + b"".join(quantity(0x0FFFFFFF) + b"\x3c\x64" for _ in range(3000)), division=1)
elif kind == "dense":
    data = midi(dense())
else:
    sys.exit("unknown kind " + kind)
with open(path, "wb") as out:
    out.write(data)
