// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <chrono>
#include <optional>

class QByteArray;

// How long a Standard MIDI File plays: from its start to the last track's
// end, through the tempo changes of every track. Empty for a file that isn't
// one, is damaged, or counts its time in SMPTE frames, which the player
// doesn't time.
std::optional<std::chrono::microseconds> MidiPieceLength(const QByteArray& file);
