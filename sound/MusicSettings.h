// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

#include <cstdint>

// The settings the music consults at each use, as references into the
// settings store, so a changed option takes effect at its next use.
struct MusicSettings
{
    const int32_t& OnMusic;
    const int32_t& Mute;
    const QString& BackgroundMusic;
};
