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
// The record browser's caption for Module in the language of the word
// tables, name and word alike: "八字命盤:資料管理" in Chinese, "BaZi (Four
// Pillars): Records" in English (the English name alone, as a caption has
// no room for both).
QString ModuleRecordsCaption(int Module);
// Module's name in a caption, a heading or a record line, in the language
// of the word tables: the term table's in Chinese, the English name alone in
// English (module 0, the program's title, stays as it is).
QString ModuleTitle(int Module);
