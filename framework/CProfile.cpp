#include "framework/CProfile.h"

namespace {

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

} // namespace

CProfile::CProfile(const QString& registryKey, const QString& profileName)
    : Settings(QSettings::IniFormat, QSettings::UserScope, registryKey, profileName)
{
}

int CProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool ok = false;
    const int value = Settings.value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CProfile::GetProfileString(const QString& section, const QString& entry,
                                   const QString& defaultValue) const
{
    const QVariant value = Settings.value(Key(section, entry));
    return value.isValid() ? value.toString() : defaultValue;
}

void CProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    Settings.setValue(Key(section, entry), value);
}

void CProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    Settings.setValue(Key(section, entry), value);
}

void CProfile::Flush()
{
    Settings.sync();
}

QString CProfile::FileName() const
{
    return Settings.fileName();
}
