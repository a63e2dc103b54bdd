// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QString;

// The framework's standard messages (a file that can't be read or written)
// go to the newest living CMessageHandler; without one they go to the log.
void ShowMessage(const QString& text);
