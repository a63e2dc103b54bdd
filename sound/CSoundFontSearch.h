// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QStringList>

// Where the General MIDI sound font for MIDI music is looked for, in order:
// the paths of the SDL_SOUNDFONTS variable (separated by ':', as the mixer
// reads it), the fixed files, then any .sf2 file in the folders, each folder
// in name order.
class CSoundFontSearch
{
public:
    CSoundFontSearch(QString variable, QStringList files, QStringList folders);
    // This system's places: SDL_SOUNDFONTS, the two Debian files, then
    // /usr/share/sounds/sf2 and /usr/share/soundfonts.
    static CSoundFontSearch System();

    // The first place that holds a sound font the synthesiser loads (an
    // empty, cut or damaged file is passed over): the variable's paths that
    // hold one, joined again with ':', or one file; empty when none does.
    QString Find() const;
    // Every place looked at, for the message that none holds a sound font.
    QString Places() const;

private:
    QString Variable;
    QStringList Files;
    QStringList Folders;
};
