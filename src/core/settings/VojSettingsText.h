#pragma once
// Value forms of settings files: a scalar in the attribute "Data", an array
// as attributes "0", "1", ...; integers in decimal, Booleans "1"/"0" (any
// non-zero integer reads as true), colours as the signed 32-bit decimal of
// their ARGB value, floating-point numbers with "." (a "," written by an
// older locale-bound writer reads as well). Missing values read as 0, false
// or empty.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QString>

#include <span>

class TVojXMLDocument;
class TVojXMLItem;

void ReadSettingValue(const TVojXMLItem &Item, int *Field);
void ReadSettingValue(const TVojXMLItem &Item, quint8 *Field);
void ReadSettingValue(const TVojXMLItem &Item, float *Field);
void ReadSettingValue(const TVojXMLItem &Item, bool *Field);
void ReadSettingValue(const TVojXMLItem &Item, QString *Field);
void ReadSettingValue(const TVojXMLItem &Item, TAlphaColor *Field);
void ReadSettingValue(const TVojXMLItem &Item, std::span<int> Field);
void ReadSettingValue(const TVojXMLItem &Item, std::span<bool> Field);
void ReadSettingValue(const TVojXMLItem &Item, std::span<QString> Field);
void ReadSettingValue(const TVojXMLItem &Item, std::span<TAlphaColor> Field);

void WriteSettingValue(TVojXMLItem &Item, const int *Field);
void WriteSettingValue(TVojXMLItem &Item, const quint8 *Field);
void WriteSettingValue(TVojXMLItem &Item, const float *Field);
void WriteSettingValue(TVojXMLItem &Item, const bool *Field);
void WriteSettingValue(TVojXMLItem &Item, const QString *Field);
void WriteSettingValue(TVojXMLItem &Item, const TAlphaColor *Field);
void WriteSettingValue(TVojXMLItem &Item, std::span<int> Field);
void WriteSettingValue(TVojXMLItem &Item, std::span<bool> Field);
void WriteSettingValue(TVojXMLItem &Item, std::span<QString> Field);
void WriteSettingValue(TVojXMLItem &Item, std::span<TAlphaColor> Field);

// A float as the shortest text that reads back to the same float.
QString SettingFloatText(float Value);
// A number text with "." or "," as its separator; 0 when it is none.
double SettingFloat(const QString &Text);

// Entry i is set when character i of Text is "1" (beyond the end: clear).
void ReadSettingFlags(std::span<bool> Entries, const QString &Text);
QString SettingFlagsText(std::span<const bool> Entries);

// Pattern with its first "%d" or "%s" replaced by Value; nothing else of
// the pattern is interpreted.
QString FormatWord(const QString &Pattern, const QString &Value);

// Loads a settings or chart-options file; one that is not such a document
// throws EVojSettingsError naming the file, with Doc left as it was read.
void LoadSettingsDocument(TVojXMLDocument &Doc, const QString &FileName);
