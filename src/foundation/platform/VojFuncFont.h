#pragma once
// Installed font families and the text-size settings that scripts ask for.
#include <QString>
#include <QStringList>

// Large-text mode and font scale of the desktop: this platform has neither.
bool GetLargeFontMode();
double GetFontScale();

// Fills List with the installed font families, sorted (case-insensitive,
// locale-aware). With WithLocalName every entry is "Name=LocalName", the
// local name being the family's name in the language of the current locale
// (the name itself when the font carries none).
void GetFontFamilyList(QStringList &List, bool WithLocalName);

// The local name of one family from a font's parallel lists of family names
// and their languages (as fontconfig reports them): the name whose language
// is Lang ("zh-tw"), else one whose language starts with Lang's language part
// ("zh"), else the first name.
QString PickLocalFamilyName(const QStringList &Names, const QStringList &Langs, const QString &Lang);
