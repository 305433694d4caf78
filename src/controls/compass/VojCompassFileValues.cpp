#include "controls/compass/VojCompassFileValues.h"

#include "foundation/graphics/VojTypes.h"
#include "foundation/xml/VojXMLItem.h"

namespace compassfile {

int ReadInt(const TVojXMLItem &X, const QString &Name, int Absent)
{
    return X.PropExists(Name) ? X.PropInteger(Name) : Absent;
}

double ReadFloat(const TVojXMLItem &X, const QString &Name, double Absent)
{
    return X.PropExists(Name) ? X.PropFloat(Name) : Absent;
}

bool ReadBool(const TVojXMLItem &X, const QString &Name, bool Absent)
{
    return X.PropExists(Name) ? X.PropInteger(Name) != 0 : Absent;
}

TAlphaColor ReadColor(const TVojXMLItem &X, const QString &Name, TAlphaColor Absent)
{
    return X.PropExists(Name) ? TAlphaColor(quint32(qint32(X.PropInteger(Name)))) : Absent;
}

void ReadStroke(const TVojXMLItem &X, const QString &Name, const QString &OldName, TStrokeBrush &Stroke)
{
    if (X.PropExists(Name))
        StrToStroke(X.Prop(Name), Stroke);
    else if (!OldName.isEmpty() && X.PropExists(OldName))
        OldStrToStroke(X.Prop(OldName), Stroke);
}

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
