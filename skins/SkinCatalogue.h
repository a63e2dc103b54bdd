#pragma once

#include <QStringList>

class QString;

// The skins a player can choose besides the built-in one: every folder in
// `skinsFolder` (not "." or ".."), by name, in the order the file system
// gives. None when the folder is missing.
QStringList SkinFolderNames(const QString& skinsFolder);
