// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Writes what the event sounds' device is sent for one built-in sound,
// played as the game plays it, through SDL's disk driver: the reference that
// a recording from a real sound server is compared with.
//   zv_render_sound <sound id> <out.raw>
#include "sound/CAudio.h"
#include "sound/CSoundGate.h"

#include <QByteArray>
#include <QThread>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zv_render_sound <sound id> <out.raw>\n");
        return 2;
    }
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", argv[2]);
    qputenv("SDL_DISKAUDIODELAY", "0");
    {
        CAudio audio;
        audio.Open();
        const CSoundGate gate(audio, [] { return true; });
        audio.PlayWaveResource(std::atoi(argv[1]));
        if (!audio.PlayingEventSound()) {
            std::fprintf(stderr, "zv_render_sound: sound %s did not play\n", argv[1]);
            return 1;
        }
        // The disk driver mixes as fast as it can write.
        while (audio.PlayingEventSound())
            QThread::msleep(1);
        // Closing the device writes its last buffer.
    }
    SDL_Quit();
    return 0;
}
