// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <optional>

// The longest MIDI piece that is played from samples made in advance. The
// samples are made on a worker thread, about 130 times faster than
// the piece plays (three minutes in 1.3 s of processor time), and three
// minutes of 16-bit stereo at 44.1 kHz hold 32 MB. A longer piece is
// synthesised while it plays, as any MIDI file without a known length.
inline constexpr std::chrono::minutes kLongestRenderedMidi{3};

// Synthesises `length` of the Standard MIDI File `midi` once, with the sound
// fonts `soundFonts` (several joined by ':'), as a 16-bit stereo WAVE file at
// `rate`, as loud as the mixer's own synthesiser plays it at full music
// volume. The synthesiser, left to play the piece, wakes the audio thread
// hundreds of times a second and costs about a second of processor time a
// minute; samples cost the mixing alone. Empty when a sound font doesn't
// load, the file isn't one the synthesiser plays, the piece is longer than
// kLongestRenderedMidi, or `cancelled` was set (it is looked at before the
// sound fonts load and every few milliseconds of work after).
std::optional<QByteArray> RenderMidiAsWave(const QByteArray& midi, std::chrono::microseconds length,
                                           const QString& soundFonts, int rate,
                                           const std::atomic<bool>* cancelled = nullptr);
