// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cstdint>
#include <vector>

// The three event sounds, synthesised from noise, filters and decaying
// tones. Samples are in -1..1 and end in silence, so no sound clicks when it
// starts, stops or is cut off by the next one.
class CSoundDesigner
{
public:
    static constexpr int SampleRate = 22050;

    // A ball rolling over the board, moving from left to right; interleaved
    // stereo, `frames` sample pairs.
    static std::vector<double> RollingMove(int frames);
    // The short soft tick of the bouncing selected ball; mono.
    static std::vector<double> BounceTick(int samples);
    // Balls bursting into sparkles; mono, dithered for 8-bit storage.
    static std::vector<double> SparkleBurst(int samples);

private:
    static double Noise(int index, int channel, std::uint32_t seed);
    // 0..1: raised-cosine rise over `rise` samples and fall over the last `fall`.
    static double Edges(int index, int count, int rise, int fall);
    static double Ping(double t, double frequency, double decay);
    static void Normalize(std::vector<double>& samples, double peak);
};
