// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program: a game to play (a new one, or
// the saved game it names), the help text, the version, or nothing sensible.
// "--" ends the options, so a saved game may begin with a dash.
class CCommandLine
{
public:
    enum class ERequest { Play, Help, Version, Error };

    // `arguments` as the program got them, its own name first, Qt's own
    // options (-style fusion, -reverse, ...) still in them and passed over.
    // Help and version win over a mistake elsewhere on the line; an unknown
    // option is named as typed ("--bogus").
    explicit CCommandLine(const QStringList& arguments);

    // The arguments Qt may see: those before "--". Qt takes out its own
    // options (-style, -reverse, ...) wherever they stand, even past "--".
    static int QtArgumentCount(const QStringList& arguments);

    ERequest What() const { return Asked; }
    // Play: the saved game to open, empty for a new game.
    const QString& Path() const { return GamePath; }
    // The help text or the version for standard output, the complaint for
    // standard error; empty for Play.
    const QString& Message() const { return Text; }
    // 0 after the help text or the version, 2 after a mistake.
    int ExitStatus() const;
    // Writes the message to the stream it belongs on.
    void Print() const;

private:
    ERequest Asked = ERequest::Play;
    QString GamePath;
    QString Text;
};
