// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "resources/ResourceIds.h"

class QString;

// The built-in bitmap id of a ball picture; 0 <= colour < kColorCount,
// 0 <= index < BallImage::Count.
int BallBitmapId(int colour, int index);
// The name the picture has in a skin folder: "Red1.bmp" .. "Red6.bmp",
// "Red_remove1.bmp" .. "Red_remove5.bmp", "Red_preview.bmp", and so on for
// the stems Green, Blue, Yellow, Brown, Violet, Turqu.
QString BallFileName(int colour, int index);
