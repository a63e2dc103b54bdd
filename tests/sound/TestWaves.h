// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// The built-in sounds that the tests' own resources add.
inline constexpr int kLongTestSound = 901;
inline constexpr int kShortTestSound = 902;
inline constexpr int kMissingSound = 999;
