// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStringList>

// The skins a player can choose besides the built-in one: every folder (not
// "." or "..") in any of `skinsFolders`, by name, in the order the folders
// and the file system give; a name found twice counts once, as the first
// folder holding it is the one loaded. None when no folder exists.
QStringList SkinFolderNames(const QStringList& skinsFolders);
