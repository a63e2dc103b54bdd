#pragma once

#include <QString>

// The interface language 0..2 for a `Language` setting; a hand-edited
// profile may hold any number, and English stands in for one without
// resources.
int InterfaceLanguage(int language);
// The built-in string of `base` + the interface language.
QString LoadLanguageString(int base, int language);
