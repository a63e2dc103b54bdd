/*
 * Loads strings by language, first replacing a number outside the known range, such as -1, by
 * English.
 */
#include "framework/LanguageStrings.h"

#include "framework/Resources.h"
#include "resources/ResourceIds.h"

int InterfaceLanguage(int language)
{
    return language >= 0 && language < Language::Count ? language : Language::English;
}

QString LoadLanguageString(int base, int language)
{
    return LoadString(ForLanguage(base, InterfaceLanguage(language)));
}
