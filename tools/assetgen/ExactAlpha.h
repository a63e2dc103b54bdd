// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QRgb>

class QImage;

// Conversions away from premultiplied alpha in integers, rounded half up.
// Qt's own conversion divides with the processor's approximate reciprocal
// (rcpps), whose last bits differ between processor makers, so a value lying
// exactly between two steps lands on either; premultiplying is exact integer
// arithmetic in Qt on every processor and stays Qt's.
namespace ExactAlpha {

QRgb Straight(QRgb premultiplied);
// The premultiplied pixel laid over an opaque matte; opaque.
QRgb Over(QRgb premultiplied, QRgb matte);
// Any picture as a premultiplied one (Format_ARGB32_Premultiplied).
QImage Premultiplied(const QImage& picture);
// Any picture with straight alpha (Format_ARGB32).
QImage Straight(const QImage& picture);

} // namespace ExactAlpha
