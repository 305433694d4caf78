/*
 * Moves settings between typed fields and the attributes of an XML item, with the number, flag and
 * message texts that go with them. The overload is picked by the field's type: a pointer uses the
 * one fixed attribute, a span uses one attribute per position. Each reader has a writer of the
 * same form, and the two must change together or saved values no longer read back.
 */
#include "core/settings/VojSettingsText.h"

#include "core/settings/VojSettingsError.h"
#include "foundation/encoding/VojNumberText.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace {

const QString Data = QStringLiteral("Data");

QString Index(std::size_t i)
{
    return QString::number(i);
}

bool IntToBool(int Value)
{
    return Value != 0;
}

} // namespace

QString SettingFloatText(float Value)
{
    // Without this test std::to_chars would write "inf" or "nan" into the file.
    if (!std::isfinite(Value))
        return QStringLiteral("0");
    // The shortest form of a float takes about 15 characters at most, so the buffer suffices and
    // result.ec is not examined. std::to_chars ignores the locale and adds no terminator, hence
    // the explicit length below.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double SettingFloat(const QString &Text)
{
    // A comma counts as the decimal separator only when the text has no point: "1,5" becomes
    // "1.5", while a text with both is passed on unchanged.
    QString t = Text.trimmed();
    if (!t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = StrToFloatDef(t, 0);
    return std::isfinite(v) ? v : 0;
}

void ReadSettingValue(const TVojXMLItem &Item, int *Field)
{
    *Field = Item.PropInteger(Data);
}
// The cast keeps the low eight bits, so a stored 300 reads as 44.
void ReadSettingValue(const TVojXMLItem &Item, quint8 *Field)
{
    *Field = quint8(Item.PropInteger(Data));
}
void ReadSettingValue(const TVojXMLItem &Item, float *Field)
{
    *Field = float(SettingFloat(Item.Prop(Data)));
}
void ReadSettingValue(const TVojXMLItem &Item, bool *Field)
{
    *Field = IntToBool(Item.PropInteger(Data));
}
void ReadSettingValue(const TVojXMLItem &Item, QString *Field)
{
    *Field = Item.Prop(Data);
}
void ReadSettingValue(const TVojXMLItem &Item, TAlphaColor *Field)
{
    *Field = TAlphaColor(Item.PropInteger(Data));
}

// The size of the field, not the content of the file, sets how many attributes are read. Entries
// the file lacks are therefore overwritten too, rather than keeping their old values.
void ReadSettingValue(const TVojXMLItem &Item, std::span<int> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Field[i] = Item.PropInteger(Index(i));
}

void ReadSettingValue(const TVojXMLItem &Item, std::span<bool> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Field[i] = IntToBool(Item.PropInteger(Index(i)));
}

void ReadSettingValue(const TVojXMLItem &Item, std::span<QString> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Field[i] = Item.Prop(Index(i));
}

void ReadSettingValue(const TVojXMLItem &Item, std::span<TAlphaColor> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Field[i] = TAlphaColor(Item.PropInteger(Index(i)));
}

void WriteSettingValue(TVojXMLItem &Item, const int *Field)
{
    Item.SetPropInteger(Data, *Field);
}
void WriteSettingValue(TVojXMLItem &Item, const quint8 *Field)
{
    Item.SetPropInteger(Data, *Field);
}
void WriteSettingValue(TVojXMLItem &Item, const float *Field)
{
    Item.SetProp(Data, SettingFloatText(*Field));
}
void WriteSettingValue(TVojXMLItem &Item, const bool *Field)
{
    Item.SetPropBoolean(Data, *Field);
}
void WriteSettingValue(TVojXMLItem &Item, const QString *Field)
{
    Item.SetProp(Data, *Field);
}
// The cast to signed and the reader's cast back keep the same 32 bits: 0xFFFF0000 is written as
// -65536.
void WriteSettingValue(TVojXMLItem &Item, const TAlphaColor *Field)
{
    Item.SetPropInteger(Data, qint32(*Field));
}

void WriteSettingValue(TVojXMLItem &Item, std::span<int> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Item.SetPropInteger(Index(i), Field[i]);
}

void WriteSettingValue(TVojXMLItem &Item, std::span<bool> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Item.SetPropBoolean(Index(i), Field[i]);
}

void WriteSettingValue(TVojXMLItem &Item, std::span<QString> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Item.SetProp(Index(i), Field[i]);
}

void WriteSettingValue(TVojXMLItem &Item, std::span<TAlphaColor> Field)
{
    for (std::size_t i = 0; i < Field.size(); ++i)
        Item.SetPropInteger(Index(i), qint32(Field[i]));
}

// The text "101" read into five entries gives set, clear, set, clear, clear. Characters past the
// last entry are ignored, and any character other than "1" clears its entry.
void ReadSettingFlags(std::span<bool> Entries, const QString &Text)
{
    for (std::size_t i = 0; i < Entries.size(); ++i)
        Entries[i] = qsizetype(i) < Text.size() && Text[qsizetype(i)] == QLatin1Char('1');
}

// Clear entries at the end are written as well, so the text is always as long as the span.
QString SettingFlagsText(std::span<const bool> Entries)
{
    QString text;
    text.reserve(qsizetype(Entries.size()));
    for (const bool set : Entries)
        text += set ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString FormatWord(const QString &Pattern, const QString &Value)
{
    qsizetype at = -1;
    // The search covers both marks and keeps the earlier position, so "%s: %d" with the value "x"
    // gives "x: %d". Value is never searched, so a "%d" inside a file name stays as it is.
    for (const char *mark : {"%d", "%s"}) {
        const qsizetype found = Pattern.indexOf(QLatin1String(mark));
        if (found >= 0 && (at < 0 || found < at))
            at = found;
    }
    if (at < 0)
        return Pattern;
    QString text = Pattern;
    // Both marks are two characters long, which is why a fixed length of 2 fits either.
    return text.replace(at, 2, Value);
}

QString SettingsFileErrorText(const QString &FileName)
{
    return FormatWord(Translate(QStringLiteral("SettingsFileError")), QFileInfo(FileName).fileName());
}

void LoadSettingsDocument(TVojXMLDocument &Doc, const QString &FileName)
{
    try {
        // Only XML errors are translated; any other exception passes to the caller unchanged.
        Doc.LoadFromFile(FileName);
    } catch (const EVojXMLError &) {
        throw EVojSettingsError(SettingsFileErrorText(FileName));
    }
}
