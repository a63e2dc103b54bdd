// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

class QLocale;

// The language (0..2) of our own messages and of Qt's own texts. It is one
// for the whole program, as Qt's translation is: the start sets it from the
// settings, and every switch of the menus sets it again. English until set.
void SetInterfaceLanguage(int language);
int InterfaceLanguage();

// The text of message `base` in the interface language.
QString LoadMessage(int base);

// The interface language a locale asks for: Russian for a Russian locale,
// German for a German one, English for every other.
int LanguageOfLocale(const QLocale& locale);
