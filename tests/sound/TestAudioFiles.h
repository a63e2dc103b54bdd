// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

class QString;

// The bytes given, each 0 to 255.
QByteArray ByteString(std::initializer_list<int> bytes);
// `value` in its `count` lowest bytes, the highest first, as MIDI files
// write numbers.
QByteArray BigEndianBytes(uint32_t value, int count);

// A mono 16-bit 22050 Hz WAVE file holding a sine tone.
QByteArray ToneWave(int milliseconds, int frequency);
// A Standard MIDI File of `notes` piano notes of 0.1 s each, back to back,
// the track ending `restTicks` (192 a second) after the last one.
QByteArray PianoMidi(int notes, int restTicks = 0);
// A SoundFont 2 file the synthesiser loads: one preset (bank 0, program
// 0) of one instrument playing a short square wave at every key.
QByteArray TinySoundFont();
// False when the file can't be written.
bool WriteFile(const QString& path, const QByteArray& bytes);
