#pragma once
// The English texts of the settings pages. The pages are descriptor texts,
// not widgets, so the form translation files do not reach their rows: in
// English the rows' captions, headings and choices are looked up in the
// delivered table "en_/OpPages.tsv" of the form-text folder (the Chinese
// text, a tab, the English text; "#" starts a comment line). A text the
// table does not hold stays as it is. Widget-free.
#include "shell/settings/VojOpItem.h"

#include <QHash>
#include <QString>

// The table in FileName; empty when the file cannot be read.
QHash<QString, QString> ReadOpPageWords(const QString &FileName);
// Text in Words' language: its row, else for a text ending in digits that
// is not listed ("方法3") the row of the words before them, a space and the
// digits ("Method 3"); else Text unchanged.
QString TranslateOpText(const QString &Text, const QHash<QString, QString> &Words);
// Replaces every caption and choice of Page that Words holds.
void TranslateOpPage(TOpPage &Page, const QHash<QString, QString> &Words);
// The rows that open a module's page or restore its defaults, named by the
// module list's English name ("Zi Wei Dou Shu Settings", "Restore the Zi
// Wei Dou Shu defaults"), as the chart screens name their option pages.
void NameModulesInEnglish(TOpPage &Page);
// In English, Page in English from the delivered table, the modules by
// their names; otherwise unchanged.
void LocalizeOpPage(TOpPage &Page);
