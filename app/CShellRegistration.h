#pragma once

#include <QString>

// Makes saved games open with this program from the user's file manager: the
// desktop entry, the MIME type of "*.zvg" and the icons, written into the
// user's data folder with the entry's Exec line naming this program.
class CShellRegistration
{
public:
    // `dataHome` is $XDG_DATA_HOME; `program` the running program's
    // absolute path.
    CShellRegistration(const QString& dataHome, const QString& program);
    static CShellRegistration ForCurrentUser();

    // True when the user's entry already names this program, or when this is
    // an installed copy whose package brought the entry along.
    bool IsRegistered() const;
    // Writes the files, then refreshes the desktop's caches; false when a
    // file could not be written.
    bool Register() const;

    // The shipped desktop entry with its Exec line naming `program`.
    QString DesktopEntry() const;

private:
    bool WriteIcons() const;
    void RefreshCaches() const;

    QString DataHome;
    QString Program;
};
