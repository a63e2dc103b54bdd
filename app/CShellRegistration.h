// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QStringList>

// Makes saved games open with this program from the user's file manager: the
// desktop entry, the MIME type of "*.zvg" and the icons, written into the
// user's data folder with the entry's Exec and TryExec lines naming this
// program. An installed entry always wins: the user's folder then holds none
// of ours, since one there would shadow it.
class CShellRegistration
{
public:
    // `dataHome` is $XDG_DATA_HOME; `program` the running program's
    // absolute path; `systemDataDirs` the folders of $XDG_DATA_DIRS.
    CShellRegistration(const QString& dataHome, const QString& program, const QStringList& systemDataDirs = {});
    static CShellRegistration ForCurrentUser();

    // True when the user's entry already names this program, when this is
    // an installed copy whose package brought the entry along, or when the
    // system's data folders hold the program's entry.
    bool IsRegistered() const;
    // Writes the files, then starts the tools that refresh the desktop's
    // caches without waiting for them; false when a file could not be
    // written, and for a program path no entry can carry (a control
    // character, a per cent sign, no UTF-8 text; nothing is written then);
    // `error` then names the file and the reason.
    bool Register(QString* error = nullptr) const;
    // What a start does. With the program's entry in the system's data
    // folders, removes an entry of ours from the user's folder and writes
    // nothing; with the entry beside an installed copy only, removes one that
    // names a program no longer there; otherwise registers unless
    // registered. False with `error` as for Register.
    bool Update(QString* error = nullptr) const;

    // The shipped desktop entry with its Exec line naming `program`.
    QString DesktopEntry() const;

private:
    bool SystemEntryExists() const;
    bool EntryBesideProgram() const;
    // Removes the user's entry if it is one of ours and `stale` says so of
    // the program it names, with the file type written beside it.
    bool RemoveOwnEntry(bool onlyStale, QString* error) const;
    bool WriteIcons(QString* error) const;
    void RefreshCaches() const;

    QString DataHome;
    QString Program;
    QStringList SystemDataDirs;
};
