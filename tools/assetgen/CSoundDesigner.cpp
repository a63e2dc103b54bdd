// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CSoundDesigner.h"

#include "tools/assetgen/CBiquad.h"
#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Synthesises the sounds sample by sample from hashed noise, filters and decaying sines. Each
// generator mixes its parts at a free level, and Normalize then sets the peak, while Edges fades
// both ends to zero. Filters and running phases carry state from one sample to the next, so the
// loops must go forward and feed each filter once per sample. The noise depends only on index,
// channel and seed, so a repeated call gives the same sound.
constexpr double Tau = 2 * std::numbers::pi;
constexpr double Rate = CSoundDesigner::SampleRate;

int Samples(double seconds)
{
    // Rounds down: 0.0006 s is 13.23 samples and gives 13.
    return static_cast<int>(seconds * Rate);
}

// Notes of a major pentatonic scale, high up where sparkles live.
constexpr std::array<double, 10> SparkleNotes{1046.5, 1174.7, 1318.5, 1568.0, 1760.0,
                                              2093.0, 2349.3, 2637.0, 3136.0, 3520.0};

} // namespace

double CSoundDesigner::Noise(int index, int channel, std::uint32_t seed)
{
    // Stretches 0..1 to -1..1. Different channels give unrelated noise at the same index.
    return CPeriodicNoise::Hash(index, channel, seed) * 2 - 1;
}

double CSoundDesigner::Edges(int index, int count, int rise, int fall)
{
    auto ramp = [](double x) { return 0.5 - 0.5 * StrictMath::Cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); };
    // The first and the last sample both get exactly 0, and the clamp holds each ramp at 1 away
    // from its end. `rise` and `fall` must be above zero, as they divide.
    return ramp(static_cast<double>(index) / rise) * ramp(static_cast<double>(count - 1 - index) / fall);
}

double CSoundDesigner::Ping(double t, double frequency, double decay)
{
    // SparkleBurst passes the time since a sparkle's onset, which is negative until it starts; the
    // decay would grow without bound there.
    if (t < 0)
        return 0;
    // A linear rise over 1.5 ms, about 33 samples, softens the start.
    const double attack = std::min(1.0, t / 0.0015);
    // A bell-like second partial, left out where it would fold back.
    const double partial = frequency * 2.76 < Rate * 0.45 ? 0.25 * StrictMath::Sin(Tau * frequency * 2.76 * t) : 0;
    // The highest sparkle note, 3520 Hz, has its partial at 9715 Hz, still below the limit of
    // 9922.5 Hz, so all notes of the table keep theirs.
    return attack * StrictMath::Exp(-t / decay) * (StrictMath::Sin(Tau * frequency * t) + partial);
}

void CSoundDesigner::Normalize(std::vector<double>& samples, double peak)
{
    double top = 0;
    for (const double s : samples)
        top = std::max(top, std::abs(s));
    // Silent or empty input stays as it is, since there is no peak to divide by.
    if (top <= 0)
        return;
    for (double& s : samples)
        s *= peak / top;
}

std::vector<double> CSoundDesigner::RollingMove(int frames)
{
    std::vector<double> out(static_cast<std::size_t>(frames) * 2);
    // Each channel needs filters of its own, because a filter remembers its past input. This
    // low-pass and `rumble2` run in series, which cuts the highs more steeply than one would.
    std::array<CBiquad, 2> rumble{CBiquad::LowPass(380, 0.8, Rate), CBiquad::LowPass(380, 0.8, Rate)};
    std::array<CBiquad, 2> rumble2{CBiquad::LowPass(380, 0.8, Rate), CBiquad::LowPass(380, 0.8, Rate)};
    std::array<CBiquad, 2> body{CBiquad::BandPass(190, 3, Rate), CBiquad::BandPass(190, 3, Rate)};
    std::array<CBiquad, 2> felt{CBiquad::BandPass(900, 0.7, Rate), CBiquad::BandPass(900, 0.7, Rate)};
    // Felt swallows the highs: nothing much above a couple of kilohertz.
    std::array<CBiquad, 2> soft{CBiquad::LowPass(2200, 0.7, Rate), CBiquad::LowPass(2200, 0.7, Rate)};
    // The period is the whole sound, so the 40 cells asked for below spread over its full length.
    const CPeriodicNoise wobble(frames, 1, 208);
    const double duration = frames / Rate;
    // The ball settles in the last 130 ms, with a 105 Hz thud that has decayed to about 2% by the
    // end.
    const double stop = duration - 0.13;
    for (int i = 0; i < frames; ++i) {
        const double t = i / Rate;
        // The ball's turning makes the roar swell and sink about eleven times a second.
        const double turning = 1 + 0.4 * StrictMath::Sin(Tau * 11 * t + 0.3 * StrictMath::Sin(Tau * 3 * t))
                               + 0.35 * (wobble.Value(i, 0, 40, 1) - 0.5);
        // Both channels share most of their noise and add a little of their own, which gives width
        // without losing the position between them.
        const double common = Noise(i, 0, 208);
        const double pan = -0.35 + 0.7 * t / duration;
        const double settle =
            t > stop ? 0.6 * StrictMath::Sin(Tau * 105 * (t - stop)) * StrictMath::Exp(-(t - stop) / 0.035) : 0;
        for (int ch = 0; ch < 2; ++ch) {
            const auto c = static_cast<std::size_t>(ch);
            const double x = 0.8 * common + 0.2 * Noise(i, ch + 1, 208);
            const double roll =
                rumble2[c].Process(rumble[c].Process(x)) + 2.2 * body[c].Process(x) + 0.15 * felt[c].Process(x);
            // Cosine and sine gains keep the summed power constant while the pan goes from -0.35
            // to 0.35; in the middle both are 0.707.
            const double gain = ch == 0 ? StrictMath::Cos((pan + 1) * std::numbers::pi / 4)
                                        : StrictMath::Sin((pan + 1) * std::numbers::pi / 4);
            // Left goes to even places, right to odd ones. The low-pass comes last so that it also
            // smooths what the modulation and the thud add.
            out[static_cast<std::size_t>(i) * 2 + c] = soft[c].Process((roll * turning + settle * 0.5) * gain);
        }
    }
    // One factor for both channels, so the balance between left and right survives.
    Normalize(out, 0.55);
    for (int i = 0; i < frames; ++i) {
        const double edge = Edges(i, frames, Samples(0.03), Samples(0.05));
        out[static_cast<std::size_t>(i) * 2] *= edge;
        out[static_cast<std::size_t>(i) * 2 + 1] *= edge;
    }
    return out;
}

std::vector<double> CSoundDesigner::BounceTick(int samples)
{
    std::vector<double> out(static_cast<std::size_t>(samples));
    CBiquad bright = CBiquad::HighPass(2000, 0.7, Rate);
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = i / Rate;
        // The pitch glides from 1400 Hz down towards 1150 Hz, so the phase is summed step by step;
        // multiplying the current frequency by t would bend the pitch wrongly.
        phase += Tau * (1150 + 250 * StrictMath::Exp(-t / 0.01)) / Rate;
        const double knock = StrictMath::Sin(phase) * StrictMath::Exp(-t / 0.009);
        const double body = 0.45 * StrictMath::Sin(Tau * 520 * t) * StrictMath::Exp(-t / 0.015);
        const double click = 0.3 * bright.Process(Noise(i, 0, 210)) * StrictMath::Exp(-t / 0.0015);
        // The fades come before Normalize here, so the finished tick peaks at 0.5.
        out[static_cast<std::size_t>(i)] = (knock + body + click) * Edges(i, samples, Samples(0.0006), Samples(0.015));
    }
    Normalize(out, 0.5);
    return out;
}

std::vector<double> CSoundDesigner::SparkleBurst(int samples)
{
    constexpr int Sparkles = 46;
    std::vector<double> out(static_cast<std::size_t>(samples));
    CBiquad hiss = CBiquad::HighPass(1500, 0.7, Rate);
    CBiquad crackle = CBiquad::LowPass(1200, 0.7, Rate);
    CBiquad swoosh = CBiquad::BandPass(1800, 1.2, Rate);
    double thumpPhase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = i / Rate;
        const double n = Noise(i, 0, 213);
        // The thump falls from 130 Hz towards 70 Hz, again with a summed phase.
        thumpPhase += Tau * (70 + 60 * StrictMath::Exp(-t / 0.03)) / Rate;
        double s = 0.8 * StrictMath::Sin(thumpPhase) * StrictMath::Exp(-t / 0.09);
        s +=
            0.5 * hiss.Process(n) * StrictMath::Exp(-t / 0.025) + 0.6 * crackle.Process(n) * StrictMath::Exp(-t / 0.07);
        // Uses a second noise channel, so the swoosh is independent of the burst, and swells over
        // the first 80 ms.
        s += 0.25 * swoosh.Process(Noise(i, 1, 213)) * std::min(1.0, t / 0.08) * StrictMath::Exp(-t / 0.35);
        for (int k = 0; k < Sparkles; ++k) {
            // The power crowds the onsets towards the start: a hash of 0.5 gives 0.43 s, where an
            // even spread would give 0.645 s. The hashes depend on `k` alone, so a sparkle keeps
            // its onset, note, level and decay through all samples.
            const double onset = 0.02 + 1.25 * StrictMath::Pow(CPeriodicNoise::Hash(k, 0, 2130), 1.6);
            // The hash stays below 1, so the index ends at 9, the last note.
            const auto note = static_cast<std::size_t>(CPeriodicNoise::Hash(k, 1, 2130) * SparkleNotes.size());
            const double level = 0.35 * (1 - 0.6 * onset / 1.3) * (0.6 + 0.4 * CPeriodicNoise::Hash(k, 2, 2130));
            s += level * Ping(t - onset, SparkleNotes[note], 0.035 + 0.09 * CPeriodicNoise::Hash(k, 3, 2130));
        }
        out[static_cast<std::size_t>(i)] = s;
    }
    // The peak leaves headroom for the dither added below, which stays under 1/127.
    Normalize(out, 0.85);
    for (int i = 0; i < samples; ++i) {
        const double edge = Edges(i, samples, Samples(0.001), Samples(0.2));
        // Triangular dither of one 8-bit step keeps the quiet tail smooth; it
        // fades with the sound so the file still ends in true silence.
        const double dither = (CPeriodicNoise::Hash(i, 2, 213) - CPeriodicNoise::Hash(i, 3, 213)) / 127.0;
        out[static_cast<std::size_t>(i)] =
            out[static_cast<std::size_t>(i)] * edge + dither * edge * StrictMath::Exp(-i / Rate / 0.6);
    }
    return out;
}
