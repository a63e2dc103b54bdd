// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// A second-order filter section (the well-known "audio EQ cookbook" forms),
// fed one sample at a time.
class CBiquad
{
public:
    static CBiquad LowPass(double frequency, double q, double sampleRate);
    static CBiquad HighPass(double frequency, double q, double sampleRate);
    static CBiquad BandPass(double frequency, double q, double sampleRate);

    double Process(double x);

private:
    CBiquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double B0, B1, B2, A1, A2;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
};
