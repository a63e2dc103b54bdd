// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "skins/SkinFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Finds the folder of a skin by trying the candidate Skins folders in order, where the first
// existing directory wins. SkinFolder merely supplies the running program's folder to
// SkinFolderIn.
QStringList SkinsFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QStringLiteral("Skins"))),
            QDir::cleanPath(program.filePath(QStringLiteral(ZV_DATA_FROM_PROGRAM "/Skins")))};
}

QString SkinFolder(const QString& skinName)
{
    return SkinFolderIn(QCoreApplication::applicationDirPath(), skinName);
}

QString SkinFolderIn(const QString& programFolder, const QString& skinName)
{
    const QStringList folders = SkinsFolders(programFolder);
    for (const QString& skins : folders) {
        // With an empty name cleanPath drops the trailing slash, leaving the Skins folder itself
        // to be tested.
        const QString folder = QDir::cleanPath(skins + QLatin1Char('/') + skinName);
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::cleanPath(folders.first() + QLatin1Char('/') + skinName);
}
