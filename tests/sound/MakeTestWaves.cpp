// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/sound/TestAudioFiles.h"

#include <QString>

// Writes the two built-in sounds of the event-sound tests: a long tone and a
// short one.
int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const bool written = WriteFile(QString::fromLocal8Bit(argv[1]), ToneWave(1500, 440))
                         && WriteFile(QString::fromLocal8Bit(argv[2]), ToneWave(300, 660));
    return written ? 0 : 1;
}
