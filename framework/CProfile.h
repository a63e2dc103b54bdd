// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

// The per-user profile: an INI file in the user's configuration folder,
// organisation = the registry key, application = the profile name. Numbers
// are stored as numbers and texts as texts, under "section/entry". The file
// is read when the profile is made and written only by Flush (or, for
// changes never flushed, when the profile goes).
class CProfile
{
public:
    // Larger profiles are no profile of this game's; they read as empty.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    CProfile(const QString& registryKey, const QString& profileName);
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;
    ~CProfile();

    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);

    // Writes every value to a new file beside the old one, checks it, then
    // puts it in the old one's place; on failure the old file stays and
    // `error` says why.
    bool Flush(QString* error = nullptr);
    QString FileName() const { return Path; }

private:
    void Read();
    std::optional<QByteArray> Render(QString* error) const;

    QString Path;
    QMap<QString, QVariant> Values;
    bool Changed = false;
};
