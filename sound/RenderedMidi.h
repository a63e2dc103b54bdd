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
// minutes of 16-bit stereo at 44.1 kHz hold 32 MB (and twice that is made
// first, at the synthesiser's own level). A longer piece is
// synthesised while it plays, as any MIDI file without a known length.
inline constexpr std::chrono::minutes kLongestRenderedMidi{3};

// The level of music made into samples, in 16-bit sample units: the root
// mean square of the whole piece at -23 dB below full scale, unless its
// loudest sample would then pass -1 dB; the piece is then made as loud as
// that sample allows. The level is ours, whatever the synthesiser's library
// (and its version) outputs.
inline constexpr double kMusicRms = 2320;
inline constexpr double kMusicPeakCeiling = 29204;

// Synthesises `length` of the Standard MIDI File `midi` once, with the sound
// fonts `soundFonts` (several joined by ':'), as a 16-bit stereo WAVE file at
// `rate`, at the level above. The synthesiser, left to play the piece, wakes
// the audio thread hundreds of times a second and costs about a second of
// processor time a minute; samples cost the mixing alone. Empty when a sound
// font doesn't load, the file isn't one the synthesiser plays, its notes are
// refused (MidiPieceRefusal), the piece is longer than
// kLongestRenderedMidi, or `cancelled` was set (it is looked at before the
// sound fonts load and every few milliseconds of work after).
std::optional<QByteArray> RenderMidiAsWave(const QByteArray& midi, std::chrono::microseconds length,
                                           const QString& soundFonts, int rate,
                                           const std::atomic<bool>* cancelled = nullptr);
