// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

struct stat;

// What a file's permission bits let this process do: the owner's bits when
// it owns the file, the group's when it shares the group, the others'
// otherwise. Root may read and write anything, but a file whose bits let
// nobody read (or write) it is one its user protected, and root is held to
// that too.
bool ModeLetsRead(const struct stat& status);
bool ModeLetsWrite(const struct stat& status);
