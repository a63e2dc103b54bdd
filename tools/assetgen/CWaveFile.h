// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <vector>

// A PCM WAVE file with the plain 44-byte header: "RIFF", a 16-byte "fmt "
// chunk and one "data" chunk.
class CWaveFile
{
public:
    // Samples in -1..1, interleaved when there are two channels; 8-bit files
    // store them unsigned, 16-bit files signed little-endian.
    static QByteArray Encode(const std::vector<double>& samples, int channels, int bits, int sampleRate);

private:
    static void PutSample(QByteArray& out, double sample, int bits);
};
