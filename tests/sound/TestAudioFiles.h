#pragma once

#include <QByteArray>

class QString;

// A mono 16-bit 22050 Hz WAVE file holding a sine tone.
QByteArray ToneWave(int milliseconds, int frequency);
// A Standard MIDI File of three short piano notes, about 0.3 s long.
QByteArray ShortMidi();
// False when the file can't be written.
bool WriteFile(const QString& path, const QByteArray& bytes);
