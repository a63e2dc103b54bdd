// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QImage;

// A ball picture as the board draws it: 50 × 50 on screen (a picture with a
// device pixel ratio of 2 keeps its 100 × 100 pixels), premultiplied ARGB,
// the pixels of exactly red 206, green 199, blue 206 transparent. A picture
// of another size is scaled after keying, so its edges blend smoothly.
QImage MakeBallPicture(const QImage& picture);
