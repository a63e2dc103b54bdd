// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QtGlobal>

class QByteArray;
class QImage;
class QSize;
class QString;

// Skin pictures are tiles of a few kilobytes; a file above this is not read.
constexpr long long kMaxSkinPictureSize = 16 << 20;
// Nor is a picture wider or taller than this many pixels decoded: a small
// compressed file may hold a picture of hundreds of megabytes.
constexpr int kMaxSkinPictureSide = 2048;

// The picture that `bytes` hold, or a null image when they are damaged or
// their header gives no size or one above kMaxSkinPictureSide, in which case
// nothing is decoded.
QImage DecodeSkinPicture(const QByteArray& bytes);
// The picture file `path` decoded so; also null for a file that is missing,
// no regular file or larger than kMaxSkinPictureSize.
QImage ReadSkinPicture(const QString& path);

// The name of the picture at twice the size beside `fileName`:
// "Red1.bmp" gives "Red1@2x.bmp".
QString DoubledFileName(const QString& fileName);
// Whether `doubled` may stand for a picture of `pointSize` points at two
// device pixels per point: exactly twice as wide and twice as high.
bool IsDoubledSize(const QImage& doubled, const QSize& pointSize);

// The picture `fileName` of the skin folder for a screen of `ratio` device
// pixels per point. Above one, "Name@2x.bmp" comes first when it is twice
// `pointSize` (an empty size: twice the picture it stands in for), with a
// device pixel ratio of 2; otherwise "Name.bmp", then the built-in bitmap
// `builtInId`. A null image when none loads.
QImage LoadSkinPicture(const QString& skinFolder, const QString& fileName, int builtInId, qreal ratio,
                       const QSize& pointSize);
