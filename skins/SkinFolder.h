// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QStringList>

// The Skins folders in the order they are searched: "Skins" beside the
// program (a build or an unpacked copy), then "Skins" in the installed
// game's data folder (share/zuvaltrin beside the program's bin folder).
QStringList SkinsFolders(const QString& programFolder);

// The folder of the skin `skinName`: the first Skins folder that holds it.
// The built-in skin (an empty name) gives the first Skins folder that
// exists, so pictures placed directly in it override the built-in ones too.
// When no folder has the skin, its place beside the program (which holds
// nothing) stands for it.
QString SkinFolder(const QString& skinName);
// The same for a program in `programFolder` instead of the running one.
QString SkinFolderIn(const QString& programFolder, const QString& skinName);
