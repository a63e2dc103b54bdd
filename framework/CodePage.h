// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

// Texts in saved files are single bytes of the 8-bit code page that belongs
// to the user's locale: Windows-1251 for Cyrillic locales, Windows-1252 for
// all others. A character the code page lacks is written as '?'.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
// True when `text` comes back from the code page as it went in.
bool FitsAnsi(const QString& text);

// The code page that belongs to `locale`.
QByteArray AnsiCodePageFor(const QLocale& locale);

// The code page in use ("WINDOWS-1251" or "WINDOWS-1252"); chosen from the
// locale on first use unless set before.
QByteArray AnsiCodePage();
void SetAnsiCodePage(const QByteArray& name);
