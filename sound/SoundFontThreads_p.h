// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <dlfcn.h>

// The synthesiser reads a sound font's samples with a thread for every
// processor when its library was built with OpenMP; one thread does. The
// setting holds for the calling thread only.
inline void LoadSoundFontsOnOneThread()
{
    using SetThreads = void (*)(int);
    if (auto* set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}
