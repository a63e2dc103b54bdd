/*
 * Looks up a button's name in the string table, where each button's block starts Language::Count
 * ids after the previous one's.
 */
#include "frame/ToolButtonNames.h"

#include "framework/LanguageStrings.h"
#include "resources/ResourceIds.h"

QString ToolButtonName(int button, int language)
{
    return LoadLanguageString(StringId::ToolButtonNames + Language::Count * button, language);
}
