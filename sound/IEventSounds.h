// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// What plays the built-in event sounds (CAudio in the program).
class IEventSounds
{
public:
    virtual ~IEventSounds() = default;
    // Plays built-in sound `id` without waiting, cutting off the one still
    // playing; silent for a missing sound. The callers check the settings.
    virtual void PlayWaveResource(int id) = 0;
};
