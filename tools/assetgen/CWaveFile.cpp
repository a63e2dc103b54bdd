// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CWaveFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Builds a PCM WAVE file in memory by appending header fields and then the clamped, scaled
// samples, so the order of the calls in Encode is the file's layout, with multi-byte numbers
// little-endian on any host.
void Put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void Put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray CWaveFile::Encode(const std::vector<double>& samples, int channels, int bits, int sampleRate)
{
    const int blockAlign = channels * bits / 8;
    // The vector already holds the values of both channels, so the channel count is no factor
    // here: 100 values at 16 bits make 200 bytes.
    const auto dataSize = static_cast<quint32>(samples.size() * bits / 8);
    QByteArray out;
    out.append("RIFF", 4);
    // This size leaves out the first 8 of the 44 header bytes: 200 data bytes give 236.
    Put32(out, 36 + dataSize);
    out.append("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<quint16>(channels));
    Put32(out, static_cast<quint32>(sampleRate));
    Put32(out, static_cast<quint32>(sampleRate * blockAlign));
    Put16(out, static_cast<quint16>(blockAlign));
    Put16(out, static_cast<quint16>(bits));
    out.append("data", 4);
    Put32(out, dataSize);
    for (const double s : samples)
        PutSample(out, s, bits);
    return out;
}

void CWaveFile::PutSample(QByteArray& out, double sample, int bits)
{
    const double s = std::clamp(sample, -1.0, 1.0);
    if (bits == 8) {
        // -1, 0 and 1 become 1, 128 and 255, so silence is 128.
        out.append(static_cast<char>(static_cast<quint8>(std::lround(128 + s * 127))));
        return;
    }
    Put16(out, static_cast<quint16>(static_cast<qint16>(std::lround(s * 32767))));
}
