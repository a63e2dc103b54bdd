// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// The per-user profile: an INI file in the user's configuration folder,
// organisation = the registry key, application = the profile name, in the
// form Qt's settings write. Numbers are stored as numbers and texts as
// texts, under "section/entry". The file is read when the profile is made,
// as text only: a value is taken as a number or a string when it is asked
// for, and one of another kind (such as a picture in Qt's own notation) is
// never decoded and reads as missing. It is written only by Flush (or, for
// changes never flushed, when the profile goes); values nobody asked for
// are written back as they were read, as long as the file stays within the
// read limit.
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
    std::optional<QString> Value(const QString& section, const QString& entry) const;
    // The file's text: every value, or where that is over the read limit
    // only those asked for or written in this run.
    std::optional<QByteArray> Render(QString* error) const;
    QByteArray Text(bool onlyUsed) const;

    QString Path;
    // The right side of each "section/entry" line, as the file has it.
    QMap<QString, QByteArray> Values;
    mutable QSet<QString> Used;
    bool Changed = false;
};
