#include "foundation/graphics/VojTypes.h"

#include "foundation/graphics/VojColorText.h"
#include "foundation/text/VojFunc.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Sizes and thicknesses are written with two decimals and "." and without
// group separators, which would split the comma list. A value that two
// decimals would show as zero keeps its own digits, so that it reads back
// as itself and not as "no size".
QString DecimalText(double Value)
{
    const QString text = QLocale::c().toString(Value, 'f', 2);
    if (Value == 0 || !std::isfinite(Value) || QLocale::c().toDouble(text) != 0)
        return text;
    return QLocale::c().toString(Value, 'f', QLocale::FloatingPointShortest);
}

double DecimalOr(const QString &Text, double Fallback)
{
    double value = 0;
    return TryReadDecimal(Text, value) ? value : Fallback;
}

int IntegerOr(const QString &Text, int Fallback)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    return ok ? value : Fallback;
}

// An enumeration value read from its number; numbers outside 0..Last keep Fallback.
template <typename E>
E EnumOr(const QString &Text, E Fallback, E Last)
{
    const int value = IntegerOr(Text, -1);
    return value >= 0 && value <= int(Last) ? E(value) : Fallback;
}

template <typename E>
E EnumFrom(int Value, E Fallback, E Last)
{
    return Value >= 0 && Value <= int(Last) ? E(Value) : Fallback;
}

} // namespace

int ShowPositionToIndex(TShowPosition P)
{
    return std::max(0, int(P) - 1);
}

bool TryReadDecimal(const QString &Text, double &Value)
{
    // Style texts are files: "." whatever the user's locale, and no group
    // separators (a German "1.5" must not read as 15).
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(Text, &ok);
    // "inf" and "nan" are no size or thickness: the reader's fallback stays.
    if (!ok || !std::isfinite(value))
        return false;
    Value = value;
    return true;
}

QString FontStyleToStr(TFontStyles Style)
{
    QString result;
    if (Style.testFlag(TFontStyle::Bold))
        result += u'B';
    if (Style.testFlag(TFontStyle::Italic))
        result += u'I';
    if (Style.testFlag(TFontStyle::Underline))
        result += u'U';
    if (Style.testFlag(TFontStyle::StrikeOut))
        result += u'S';
    return result;
}

TFontStyles StrToFontStyle(const QString &S)
{
    TFontStyles result;
    for (const QChar c : S) {
        switch (c.toUpper().unicode()) {
        case u'B': result |= TFontStyle::Bold; break;
        case u'I': result |= TFontStyle::Italic; break;
        case u'U': result |= TFontStyle::Underline; break;
        case u'S': result |= TFontStyle::StrikeOut; break;
        default: break;
        }
    }
    return result;
}

// The family stands in single quotes with its own quotes doubled: a doubled
// quote leaves the comma list's quoting as it was, so a family holding "',"
// stays one item, and the reader halves the doubled quotes again.
QString FontToStr(const TCanvasFont &Font)
{
    QString family = Font.Family;
    family.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("'%1',%2,%3").arg(family, DecimalText(Font.Size), FontStyleToStr(Font.Style));
}

void StrToFont(const QString &S, TCanvasFont &Font, double DefaultSize)
{
    const QStringList items = SplitCommaList(S, true);
    if (items.size() != 3)
        return;
    Font.Family = QString(items[0]).replace(QStringLiteral("''"), QStringLiteral("'"));
    const double size = DecimalOr(items[1], DefaultSize);
    if (size > 0)
        Font.Size = size;
    else if (DefaultSize > 0)
        Font.Size = DefaultSize;
    Font.Style = StrToFontStyle(items[2]);
}

QString BrushToStr(const TBrush &Brush)
{
    return QStringLiteral("%1,%2").arg(AlphaColorToText(Brush.Color)).arg(int(Brush.Kind));
}

void StrToBrush(const QString &S, TBrush &Brush)
{
    const QStringList items = SplitCommaList(S, false);
    if (items.size() != 2)
        return;
    const TAlphaColor color = TextToAlphaColor(items[0]);
    Brush.Color = color;
    Brush.Kind = EnumOr(items[1], Brush.Kind, TBrushKind::Resource);
}

QString StrokeToStr(const TStrokeBrush &Stroke)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(DecimalText(Stroke.Thickness), AlphaColorToText(Stroke.Color))
        .arg(int(Stroke.Cap))
        .arg(int(Stroke.Dash))
        .arg(int(Stroke.Join))
        .arg(int(Stroke.Kind));
}

void StrToStroke(const QString &S, TStrokeBrush &Stroke)
{
    const QStringList items = SplitCommaList(S, false);
    if (items.size() != 6)
        return;
    const TAlphaColor color = TextToAlphaColor(items[1]);
    Stroke.Thickness = DecimalOr(items[0], Stroke.Thickness);
    Stroke.Color = color;
    Stroke.Cap = EnumOr(items[2], TStrokeCap::Round, TStrokeCap::Round);
    Stroke.Dash = EnumOr(items[3], TStrokeDash::Solid, TStrokeDash::Custom);
    Stroke.Join = EnumOr(items[4], TStrokeJoin::Round, TStrokeJoin::Bevel);
    Stroke.Kind = EnumOr(items[5], TBrushKind::Solid, TBrushKind::Resource);
}

TAlphaColor OldStrToFont(const QString &S, TCanvasFont &Font, double Factor)
{
    const QStringList items = SplitCommaList(S, true);
    if (items.size() != 6)
        return 0xFF000000;
    const TAlphaColor color = ColorFromText(items[2]);
    Font.Family = items[0];
    Font.Size = DecimalOr(items[1], Font.Size) * Factor;
    Font.Style = StrToFontStyle(items[4]);
    return color;
}

void OldStrToBrush(const QString &S, TBrush &Brush, bool WhiteIsNone)
{
    const QStringList items = SplitCommaList(S, false);
    if (items.size() != 2)
        return;
    TAlphaColor color = ColorFromText(items[0]);
    if (WhiteIsNone && color == 0xFFFFFFFF)
        color = 0;
    // The older style numbers have solid and none the other way round.
    int style = IntegerOr(items[1], 0);
    if (style == 0 || style == 1)
        style = 1 - style;
    Brush.Color = color;
    Brush.Kind = EnumFrom(style, Brush.Kind, TBrushKind::Resource);
}

void OldStrToStroke(const QString &S, TStrokeBrush &Stroke)
{
    const QStringList items = SplitCommaList(S, false);
    if (items.size() != 4)
        return;
    const bool noLine = items[2] == u"5"; // pen style 5: no line
    const TAlphaColor color = noLine ? 0 : ColorFromText(items[0]);
    const int width = IntegerOr(items[3], 1);
    Stroke.Thickness = width > 0 ? width : 1;
    Stroke.Color = color;
    Stroke.Kind = noLine ? TBrushKind::None : TBrushKind::Solid;
    Stroke.Cap = TStrokeCap::Round;
    Stroke.Dash = EnumFrom(IntegerOr(items[2], 0), TStrokeDash::Solid, TStrokeDash::Custom);
    Stroke.Join = TStrokeJoin::Round;
}
