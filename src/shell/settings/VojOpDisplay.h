#pragma once
// What a settings row shows as its value text, by the first rule that fits
// the row: fonts, colours (a swatch instead of text), hidden stems, four
// transformations, the texts kept with the settings, numbers with two
// decimals, the choice caption. Widget-free.
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpMapping.h"

struct TOpDetail
{
    QString Text;
    bool IsColor = false; // draw a swatch of the row's value instead
};

// Reads the row's value again (ReadOpValue) and gives its detail. A choice
// value at or beyond the number of choices is set to 0 first.
TOpDetail OpDetail(const TOpScope &Scope, TOpItem &Item, bool CheckMode);

// The hidden stems "041" as 丁甲癸 read third to first, each followed by an
// ideographic space; "-" shows the word "NoDgHide".
QString DgHideText(const QString &Value);
// The four transformations of a stem: "祿:星 權:星 科:星 忌:星".
QString Change4Text(const QString &Value);
