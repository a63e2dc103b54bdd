// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/AudioDriverChoice_p.h"

#include <QFile>

#include <sys/stat.h>

// Names PipeWire first in a driver list when the runtime folder holds its socket, and otherwise
// gives an empty list. lstat doesn't follow links, so a link to a socket doesn't count.
QByteArray PreferredAudioDrivers(const QString& runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return {};
    struct stat socket = {};
    const QByteArray path = QFile::encodeName(runtimeFolder + QStringLiteral("/pipewire-0"));
    if (lstat(path.constData(), &socket) != 0 || !S_ISSOCK(socket.st_mode))
        return {};
    return QByteArrayLiteral("pipewire,pulseaudio,alsa");
}
