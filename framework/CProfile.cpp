// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CProfile.h"

#include "framework/BoundedRead.h"
#include "framework/CheckedWrite.h"
#include "framework/IniText.h"
#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Loads the user's INI file into a map of raw, still escaped values and writes that map back as
// text. The constructor runs Read once; after that the getters and setters work on the map alone,
// and the file changes only through Flush, which the destructor also calls when changes are
// pending. Lookups and writes both record their keys in Used, which Text consults when the whole
// map is too large to save.
QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

// Where Qt's settings keep the user's INI file of this name.
QString UserIniPath(const QString& registryKey, const QString& profileName)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(registryKey + QLatin1Char('/') + profileName + QStringLiteral(".ini"));
}

} // namespace

CProfile::CProfile(const QString& registryKey, const QString& profileName) : Path(UserIniPath(registryKey, profileName))
{
    Read();
}

CProfile::~CProfile()
{
    // A run that only read settings leaves the file untouched.
    if (Changed)
        Flush();
}

void CProfile::Read()
{
    // A FIFO or a device in its place must not hold up the start.
    if (!QFileInfo::exists(Path))
        return;
    const std::optional<QByteArray> text = ReadWholeFile(Path, kMaxFileSize);
    // An unreadable or oversized file leaves the map empty, so every lookup gives its default.
    if (!text)
        return;
    QString section;
    for (const QByteArray& whole : text->split('\n')) {
        const QByteArrayView line = QByteArrayView(whole).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            // Without a closing bracket the name runs to the end of the line: "[Game]" and "[Game"
            // both give "Game".
            section = IniUnescapedKey(line.sliced(1, (end < 0 ? line.size() : end) - 1).trimmed());
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Skips lines with no equals sign (-1) and lines with nothing before it (0).
        if (equals <= 0)
            continue;
        const QString entry = IniUnescapedKey(line.first(equals).trimmed());
        // Entries above any header or under [General] are keyed by name alone, without a slash. A
        // repeated key keeps its last value.
        Values.insert(section.isEmpty() || section == QLatin1String("General") ? entry : Key(section, entry),
                      line.sliced(equals + 1).trimmed().toByteArray());
    }
}

std::optional<QString> CProfile::Value(const QString& section, const QString& entry) const
{
    const QString key = Key(section, entry);
    // Recorded even when the key is missing, and from a const method, hence the mutable set.
    Used.insert(key);
    const auto found = Values.constFind(key);
    if (found == Values.cend())
        return std::nullopt;
    return IniUnescapedValue(*found);
}

int CProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool ok = false;
    // A missing value becomes an empty string, which fails to convert just as text or a number too
    // big for int does, so all of these give the default.
    const int value = Value(section, entry).value_or(QString()).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CProfile::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    return Value(section, entry).value_or(defaultValue);
}

void CProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    Used.insert(Key(section, entry));
    Values.insert(Key(section, entry), QByteArray::number(value));
    Changed = true;
}

void CProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    Used.insert(Key(section, entry));
    // Stored escaped, as Read stores the file's own values, because Value unescapes and Text
    // copies the bytes unchanged.
    Values.insert(Key(section, entry), IniEscapedValue(value));
    Changed = true;
}

// As Qt's settings write it: a section's lines together, the sections in
// order, an empty line between them.
QByteArray CProfile::Text(bool onlyUsed) const
{
    // Regrouping is needed because keys without a slash are scattered through Values: "Alpha" and
    // "Zoom" lie on either side of "Game/Level", yet both belong under [General].
    QMap<QString, QByteArray> sections;
    for (auto value = Values.cbegin(); value != Values.cend(); ++value) {
        if (onlyUsed && !Used.contains(value.key()))
            continue;
        const qsizetype slash = value.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QStringLiteral("General") : value.key().first(slash);
        // "Game/Level" splits at 4 into "Game" and "Level"; with no slash, -1 + 1 = 0 keeps the
        // whole key.
        sections[section] += IniEscapedKey(value.key().sliced(slash + 1)) + '=' + *value + '\n';
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + IniEscapedKey(section.key()) + "]\n" + *section;
    }
    return text;
}

std::optional<QByteArray> CProfile::Render(QString* error) const
{
    // Values of others that would take the file past what a start reads
    // are left out, so that this run's own settings are never lost.
    for (const bool onlyUsed : {false, true}) {
        QByteArray text = Text(onlyUsed);
        if (text.size() <= kMaxFileSize)
            return text;
    }
    *error = LoadMessage(StringId::SettingsNotWritten);
    return std::nullopt;
}

bool CProfile::Flush(QString* error)
{
    Changed = false;
    QString reason;
    const std::optional<QByteArray> ini = Render(&reason);
    // The order matters: a failed Render stops before any folder is made. A failed mkpath leaves
    // the reason empty, so the general message is used below.
    const bool written =
        ini && QDir().mkpath(QFileInfo(Path).absolutePath()) && WriteFileReplacing(Path, *ini, &reason);
    if (!written && error)
        *error = reason.isEmpty() ? LoadMessage(StringId::SettingsNotWritten) : reason;
    return written;
}
