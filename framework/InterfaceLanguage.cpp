// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/InterfaceLanguage.h"

#include "framework/QtTranslation.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QLocale>

namespace {

// Holds the one interface language of the program and chooses message texts by it.
// SetInterfaceLanguage stores it and passes it on to Qt's own texts, while LoadMessage reads it at
// each call, so strings fetched before a switch keep their old language.
int& CurrentLanguage()
{
    static int language = Language::English;
    return language;
}

} // namespace

void SetInterfaceLanguage(int language)
{
    CurrentLanguage() = language;
    SetQtLanguage(language);
}

int InterfaceLanguage()
{
    return CurrentLanguage();
}

QString LoadMessage(int base)
{
    return LoadLanguageString(base, CurrentLanguage());
}

int LanguageOfLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Russian: return Language::Russian;
    case QLocale::German: return Language::German;
    default: return Language::English;
    }
}
