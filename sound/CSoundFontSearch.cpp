// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundFontSearch.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kVariable[] = "SDL_SOUNDFONTS";

// Only named here, never read: the synthesiser opens the file itself.
bool IsUsableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

CSoundFontSearch::CSoundFontSearch(QString variable, QStringList files, QStringList folders)
    : Variable(std::move(variable)), Files(std::move(files)), Folders(std::move(folders))
{
}

CSoundFontSearch CSoundFontSearch::System()
{
    return CSoundFontSearch(
        qEnvironmentVariable(kVariable),
        {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"), QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")},
        {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/soundfonts")});
}

QString CSoundFontSearch::Find() const
{
    QStringList given = Variable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    given.removeIf([](const QString& path) { return !IsUsableFile(path); });
    if (!given.isEmpty())
        return given.join(QLatin1Char(':'));
    for (const QString& file : Files)
        if (IsUsableFile(file))
            return file;
    for (const QString& folder : Folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.sf2")}, QDir::Files | QDir::Readable, QDir::Name))
            if (IsUsableFile(dir.filePath(name)))
                return dir.filePath(name);
    }
    return QString();
}

QString CSoundFontSearch::Places() const
{
    QStringList places{QLatin1Char('$') + QLatin1String(kVariable)};
    places += Files;
    for (const QString& folder : Folders)
        places.append(QDir(folder).filePath(QStringLiteral("*.sf2")));
    return places.join(QStringLiteral(", "));
}
