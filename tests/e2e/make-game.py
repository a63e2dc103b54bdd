#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# Writes a saved game of 553 bytes: make-game.py <path> <score> [row,col,colour ...]
# Board cells are given in board coordinates 0..8; the three coming balls are
# reserved in the bottom row.
import struct
import sys

path, score = sys.argv[1], int(sys.argv[2])
balls = {}
for ball in sys.argv[3:]:
    row, col, colour = (int(x) for x in ball.split(","))
    balls[(row + 1, col + 1)] = colour
coming = [(9, 1, 1), (9, 5, 2), (9, 9, 3)]
for row, col, _ in coming:
    balls[(row, col)] = 12
header = b"\n\nZuvaltrin 2001 v1.00\n\n"
data = bytes([len(header)]) + header + struct.pack("<i", score)
for row in range(11):
    for col in range(11):
        wall = row in (0, 10) or col in (0, 10)
        data += struct.pack("<i", 10 if wall else balls.get((row, col), 9))
data += struct.pack("<I", 60)
for ball in coming:
    data += struct.pack("<iii", *ball)
open(path, "wb").write(data)
