/*
 * Reads the global language object; a missing one counts as not English, and an id out of range
 * gives the first folder name.
 */
#include "screens/chart/VojScreenLanguage.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"

bool InterfaceInEnglish()
{
    return GlobalLang && GlobalLang->LangID() == LangEN;
}

QString LangFolderName()
{
    const int id = GlobalLang ? GlobalLang->LangID() : -1;
    return id >= 0 && id < LangCount ? LangIDNames[id] : LangIDNames[0];
}
