#pragma once

#include <QSettings>
#include <QString>

// The per-user profile: QSettings in INI form in the user's configuration
// folder, organisation = the registry key, application = the profile name.
// Numbers are stored as numbers and texts as texts, under "section/entry".
class CProfile
{
public:
    CProfile(const QString& registryKey, const QString& profileName);

    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& entry,
                             const QString& defaultValue) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);

    // Writes pending changes to the file.
    void Flush();
    QString FileName() const;

private:
    mutable QSettings Settings;
};
