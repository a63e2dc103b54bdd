// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

// The drivers SDL is to try in order when the environment names none: its
// own PipeWire driver first where a PipeWire server has its socket in
// `runtimeFolder` (SDL alone would talk to it through pipewire-pulse, later
// for each sound and waking more often), then PulseAudio, then ALSA. Empty
// without such a socket: SDL's own order holds. Only the socket's presence
// is looked at, so nothing here waits for a server.
QByteArray PreferredAudioDrivers(const QString& runtimeFolder);
