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
namespace StrictMath {

inline constexpr double Pi = 3.14159265358979323846;

double Exp(double x);
// Natural logarithm; x > 0.
double Log(double x);
// x to the power y: whole powers by repeated squaring, any x; others for
// x >= 0 only.
double Pow(double x, double y);
double Sin(double x);
double Cos(double x);
double Hypot(double x, double y);
// The turn by `degrees` that QTransform::rotate makes, from these sine and
// cosine instead of the C library's.
QTransform Rotation(double degrees);

} // namespace StrictMath
