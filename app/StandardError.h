// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

class QString;

// One line for the player on standard error, in the system's encoding: what
// the program says where it has no window to say it in.
void PrintOnStandardError(const QString& line);
