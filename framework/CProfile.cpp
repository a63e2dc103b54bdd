// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CProfile.h"

#include "framework/BoundedRead.h"
#include "framework/CheckedWrite.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

QString UserIniPath(const QString& registryKey, const QString& profileName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, registryKey, profileName).fileName();
}

// The INI form puts every value on a line of its own and ends each line,
// so a file cut short by a full disk lacks a line or its end.
bool HoldsEveryValue(const QByteArray& ini, qsizetype values)
{
    if (!ini.isEmpty() && !ini.endsWith('\n'))
        return false;
    qsizetype lines = 0;
    for (const QByteArray& line : ini.split('\n'))
        lines += !line.isEmpty() && !line.startsWith('[');
    return lines == values;
}

} // namespace

CProfile::CProfile(const QString& registryKey, const QString& profileName) : Path(UserIniPath(registryKey, profileName))
{
    Read();
}

CProfile::~CProfile()
{
    if (Changed)
        Flush();
}

void CProfile::Read()
{
    // A FIFO or a device in its place must not hold up the start.
    if (!QFileInfo::exists(Path) || !IsReadableFile(Path, kMaxFileSize))
        return;
    const QSettings file(Path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        Values.insert(key, file.value(key));
}

int CProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool ok = false;
    const int value = Values.value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CProfile::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QVariant value = Values.value(Key(section, entry));
    return value.isValid() ? value.toString() : defaultValue;
}

void CProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    Values.insert(Key(section, entry), value);
    Changed = true;
}

void CProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    Values.insert(Key(section, entry), value);
    Changed = true;
}

// The INI text of every value, as Qt writes it, made in a scratch file
// beside the profile (named as a temporary file of ours, so that one left by
// a killed run goes later); nothing, with the reason, when that fails.
std::optional<QByteArray> CProfile::Render(QString* error) const
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QTemporaryFile scratch(TemporaryFileTemplate(Path));
    if (!scratch.open()) {
        *error = LoadMessage(StringId::SettingsNotWritten);
        return std::nullopt;
    }
    scratch.close();
    {
        QSettings render(scratch.fileName(), QSettings::IniFormat);
        for (auto value = Values.begin(); value != Values.end(); ++value)
            render.setValue(value.key(), value.value());
        render.sync();
        if (render.status() != QSettings::NoError) {
            *error = LoadMessage(StringId::SettingsNotWritten);
            return std::nullopt;
        }
    }
    std::optional<QByteArray> ini = ReadWholeFile(scratch.fileName(), kMaxFileSize, error);
    if (ini && !HoldsEveryValue(*ini, Values.size())) {
        *error = LoadMessage(StringId::SettingsCutShort);
        return std::nullopt;
    }
    return ini;
}

bool CProfile::Flush(QString* error)
{
    Changed = false;
    QString reason;
    const std::optional<QByteArray> ini = Render(&reason);
    const bool written = ini && WriteFileReplacing(Path, *ini, &reason);
    if (!written && error)
        *error = reason;
    return written;
}
