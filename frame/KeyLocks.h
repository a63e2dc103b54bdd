// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <optional>

// The keyboard's lock indicators.
struct KeyLocks
{
    bool Caps = false;
    bool Num = false;
    bool Scroll = false;

    bool operator==(const KeyLocks&) const = default;
};

// The indicators as the X server shows them; empty where no X server
// answers (another windowing system, a headless run).
std::optional<KeyLocks> ReadKeyLocks();
