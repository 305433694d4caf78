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

// The local name of the family Names[Index] from a font's parallel lists of
// family names and their languages (as fontconfig reports them): the family
// itself when its language is Lang's language; else the name in another
// language whose language is Lang ("zh-tw"), else one whose language starts
// with Lang's language part ("zh"); else the family itself. A sibling name
// in the family's own language (the condensed face "DejaVu Sans Condensed"
// beside "DejaVu Sans") is another family, never its local name.
QString PickLocalFamilyName(const QStringList &Names, const QStringList &Langs, const QString &Lang,
                            qsizetype Index = 0);
