#pragma once
// The names the module list shows. In Chinese they are the term table's; in
// English the names practitioners use in English come first, with the
// Chinese name beside them, so that either reader finds the art.
#include <QString>

// Module 0..40 (0 the program's title) and group 0..8 in the language LangID.
QString ModuleDisplayName(int Module, int LangID);
QString ModuleGroupDisplayName(int Group, int LangID);
// Module's name and Word as one caption: run together in Chinese
// ("六爻卜卦功能"), as English words in English ("Six Lines Functions").
QString ModuleCaption(int Module, const QString &Word, int LangID);
