#pragma once
// The interface language as the screens ask about it: whether it is
// English, and the name of its language folder.
#include <QString>

// Whether the interface is in English.
bool InterfaceInEnglish();

// The language folder's name of the current language ("tw", "cn", "jp",
// "en_"); "tw" before a language is set.
QString LangFolderName();
