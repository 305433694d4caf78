#pragma once
// The built-in word lists of the four languages as "key=text" lines.
#include <QStringList>

// Lines of language LangID: 0 traditional Chinese, 1 simplified Chinese (the
// traditional lines converted), 2 Japanese, 3 English; another ID gives the
// simplified lines.
QStringList BuiltInWordLines(int LangID);

// Every key of the word table, in the order of the built-in lists.
QStringList BuiltInWordKeys();
