// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QLoggingCategory>

// The synthesiser library's own messages, and why a piece isn't given to it
// (off by default; QT_LOGGING_RULES="zuvaltrin.sound.synth=true" shows them).
Q_DECLARE_LOGGING_CATEGORY(lcSynthesiser)

// Sends every message of the synthesiser library to lcSynthesiser instead of
// standard error, where a damaged piece would write a line for every note.
// The mixer's synthesiser uses the same library, so its messages go there
// too. Called before each synthesiser is made; the library keeps one set of
// handlers for the process, and this sets the same ones every time.
void RouteSynthesiserMessages();
