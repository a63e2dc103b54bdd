// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/SynthesiserMessages.h"

#include <fluidsynth.h>

// Passes the synthesiser library's log messages to one Qt logging category, its panics and errors
// as warnings and the rest as debug lines.
Q_LOGGING_CATEGORY(lcSynthesiser, "zuvaltrin.sound.synth", QtCriticalMsg)

namespace {

void LogMessage(int level, const char* message, void*)
{
    // The text goes through "%s", so a percent sign in it isn't read as a format.
    if (level == FLUID_PANIC || level == FLUID_ERR)
        qCWarning(lcSynthesiser, "%s", message);
    else
        qCDebug(lcSynthesiser, "%s", message);
}

} // namespace

void RouteSynthesiserMessages()
{
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, &LogMessage, nullptr);
}
