// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QTransform>

// Elementary functions made of IEEE additions, multiplications, divisions and
// square roots only, so that they give the same bits on every processor and
// in every build. The C library picks its own implementation per processor
// (with or without fused multiply-add), and the compiler folds constant calls
// with a different library again; either may move a last bit, and a last bit
// can tip a rounded pixel or sample. Accurate to a few units in the last place
// over the arguments the generator uses (|x| up to a few thousand).
class CStrictMath
{
public:
    static constexpr double Pi = 3.14159265358979323846;

    static double Exp(double x);
    // Natural logarithm; x > 0.
    static double Log(double x);
    // x to the power y: whole powers by repeated squaring, any x; others for
    // x >= 0 only.
    static double Pow(double x, double y);
    static double Sin(double x);
    static double Cos(double x);
    static double Hypot(double x, double y);
    // The turn by `degrees` that QTransform::rotate makes, from these sine
    // and cosine instead of the C library's.
    static QTransform Rotation(double degrees);

private:
    static double WholePower(double x, int n);
    // sin and cos of r, |r| <= pi/4.
    static double SinKernel(double r);
    static double CosKernel(double r);
    // sin(x) shifted by `quarterTurns` quarter turns.
    static double Sine(double x, int quarterTurns);
};
