/*
 * Reads and writes single values of a compass file, with one rule throughout: a missing property
 * gives the caller's default or leaves the target as it was, while a number outside its limits
 * refuses the whole file by exception. The bounded readers build on the plain ones, and the stroke
 * and fill readers try the current key before an older one. The writers produce just the current
 * form. Nothing is kept between calls.
 */
#include "controls/compass/VojCompassFileValues.h"

#include "foundation/graphics/VojTypes.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLItem.h"

#include <cmath>
#include <map>

namespace compassfile {

int ReadInt(const TVojXMLItem &X, const QString &Name, int Absent)
{
    return X.PropExists(Name) ? X.PropInteger(Name) : Absent;
}

void RefuseFile()
{
    throw EVojXMLError(InvalidFileFormatText());
}

double ReadFloat(const TVojXMLItem &X, const QString &Name, double Absent)
{
    if (!X.PropExists(Name))
        return Absent;
    const double v = X.PropFloat(Name);
    // NaN must be stopped here, since it would pass both comparisons in ReadBoundedFloat.
    if (!std::isfinite(v))
        RefuseFile();
    return v;
}

double ReadBoundedFloat(const TVojXMLItem &X, const QString &Name, double Absent, double Low, double High)
{
    const double v = ReadFloat(X, Name, Absent);
    // Both limits are allowed values, and the default is tested like a stored one.
    if (v < Low || v > High)
        RefuseFile();
    return v;
}

int ReadBoundedInt(const TVojXMLItem &X, const QString &Name, int Absent, int Low, int High)
{
    const int v = ReadInt(X, Name, Absent);
    if (v < Low || v > High)
        RefuseFile();
    return v;
}

std::vector<const TVojXMLItem *> NumberedChildren(const TVojXMLItem &X, const QString &Prefix, int Count)
{
    // The map sorts by number, so "Layer2" comes before "Layer10", and emplace keeps the first of
    // two equal numbers. Gaps are simply closed up.
    std::map<int, const TVojXMLItem *> found;
    for (int c = 0; c < X.Count(); ++c) {
        const TVojXMLItem *child = X.Items(c);
        const QString &name = child->Name();
        if (name.size() <= Prefix.size() || !SameXMLName(name.left(Prefix.size()), Prefix))
            continue;
        const QString digits = name.mid(Prefix.size());
        bool ok = false;
        const int i = digits.toInt(&ok);
        // Comparing the text again rejects other spellings such as "01" or "+1".
        if (ok && i >= 0 && i < Count && QString::number(i) == digits)
            found.emplace(i, child);
    }
    std::vector<const TVojXMLItem *> children;
    children.reserve(found.size());
    for (const auto &[i, child] : found)
        children.push_back(child);
    return children;
}

bool ReadBool(const TVojXMLItem &X, const QString &Name, bool Absent)
{
    return X.PropExists(Name) ? X.PropInteger(Name) != 0 : Absent;
}

TAlphaColor ReadColor(const TVojXMLItem &X, const QString &Name, TAlphaColor Absent)
{
    // Colours are stored as signed integers: opaque black, 0xFF000000, is -16777216 in the file.
    return X.PropExists(Name) ? TAlphaColor(quint32(qint32(X.PropInteger(Name)))) : Absent;
}

void ReadStroke(const TVojXMLItem &X, const QString &Name, const QString &OldName, TStrokeBrush &Stroke)
{
    if (X.PropExists(Name))
        StrToStroke(X.Prop(Name), Stroke);
    else if (!OldName.isEmpty() && X.PropExists(OldName))
        OldStrToStroke(X.Prop(OldName), Stroke);
}

// Returns true only when the older key supplied the fill, so the caller can tell the two forms
// apart.
bool ReadFill(const TVojXMLItem &X, const QString &Name, const QString &OldName, TBrush &Fill)
{
    if (X.PropExists(Name)) {
        StrToBrush(X.Prop(Name), Fill);
        return false;
    }
    if (OldName.isEmpty() || !X.PropExists(OldName))
        return false;
    OldStrToBrush(X.Prop(OldName), Fill, true);
    return true;
}

void WriteColor(TVojXMLItem &X, const QString &Name, TAlphaColor Color)
{
    X.SetPropInteger(Name, int(qint32(Color)));
}

void WriteStroke(TVojXMLItem &X, const QString &Name, const TStrokeBrush &Stroke)
{
    X.SetProp(Name, StrokeToStr(Stroke));
}

void WriteFill(TVojXMLItem &X, const QString &Name, const TBrush &Fill)
{
    X.SetProp(Name, BrushToStr(Fill));
}

} // namespace compassfile
