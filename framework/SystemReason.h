// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

// The system's reason `code` (an errno value) in the interface language: our
// own texts for the reasons a player meets with files, the system's name of
// the error for any other.
QString SystemReason(int code);
